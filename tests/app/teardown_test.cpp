/*
 * Tests Game::ReleaseAll by putting a fresh object into each interface pointer it owns, calling
 * it, and turning the host's trace back into "field.Method" strings. Each Field is built from a
 * member pointer and knows how to fill its pointer and read it back. OwnedFields is the one list
 * of such pointers that every test walks. Cases names which fields are held and the exact calls
 * expected, in order. The three tests check that order and that a second call makes no calls, that
 * live object counts come back to where they started, and that fields outside the list keep their
 * values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "app/game.h"
#include "support/test_host.h"

namespace {
// Every object field that ReleaseAll owns: how to fill it with a fresh object
// and how to read it back.
struct Field {
  std::string name;
  // Stores a new object in the member and returns its address, which is the key that maps trace
  // entries, recorded by object pointer, back to this field's name.
  std::function<const void*(Game&)> fill;
  std::function<const void*(const Game&)> get;
};

template <class T>
T* NewObject() {
  // Surfaces are built with the arguments 1, 1; every other interface type with its default
  // constructor.
  if constexpr (std::is_same_v<T, IDirectDrawSurface7>) {
    return new T(1, 1);
  } else {
    return new T;
  }
}

template <class T>
Field Of(const char* name, T* Game::*member) {
  // The value of the assignment is the new pointer, so filling and reporting the address happen in
  // one expression.
  return {name, [member](Game& g) -> const void* { return g.*member = NewObject<T>(); },
          [member](const Game& g) -> const void* { return g.*member; }};
}

template <class T>
Field OfClick(const char* name, T* SoundEffect::*member) {
  // Same as Of, but reaches through game.clickSound, because these pointers live in the
  // SoundEffect member rather than in Game itself.
  return {name, [member](Game& g) -> const void* { return g.clickSound.*member = NewObject<T>(); },
          [member](const Game& g) -> const void* { return g.clickSound.*member; }};
}

const std::vector<Field>& OwnedFields() {
  // Built once on first use and shared by all tests; this order is only the order of filling, not
  // the order of release.
  static const std::vector<Field> fields = {
      Of("directDraw", &Game::directDraw),
      Of("frontBuffer", &Game::frontBuffer),
      Of("backBuffer", &Game::backBuffer),
      Of("musicLoader", &Game::musicLoader),
      Of("performance", &Game::performance),
      Of("musicSegment", &Game::musicSegment),
      Of("texStart", &Game::texStart),
      Of("texExit", &Game::texExit),
      Of("texHelpButton", &Game::texHelpButton),
      Of("texOptions", &Game::texOptions),
      Of("texBack", &Game::texBack),
      Of("texMusic", &Game::texMusic),
      Of("texSound", &Game::texSound),
      Of("texCheckBox", &Game::texCheckBox),
      Of("texBoard", &Game::texBoard),
      Of("texBackdrop", &Game::texBackdrop),
      Of("texHelpPage", &Game::texHelpPage),
      Of("texPointer", &Game::texPointer),
      Of("texPointerBlue", &Game::texPointerBlue),
      Of("texPointerGreen", &Game::texPointerGreen),
      Of("texEmblem", &Game::texEmblem),
      Of("texBlueWins", &Game::texBlueWins),
      Of("texGreenWins", &Game::texGreenWins),
      Of("texPieces", &Game::texPieces),
      OfClick("clickSound.segment", &SoundEffect::segment),
      OfClick("clickSound.audioPath", &SoundEffect::audioPath),
      OfClick("clickSound.buffer3D", &SoundEffect::buffer3D),
  };
  return fields;
}

const Field& FieldNamed(const std::string& name) {
  for (const Field& f : OwnedFields()) {
    if (f.name == name) return f;
  }
  // A misspelled name in a case throws here and fails the test, instead of leaving that field
  // silently unfilled.
  throw std::invalid_argument("no field " + name);
}

// Joins the lists in the order given, e.g. Names({{"a"}, {"b", "c"}}) gives a, b, c.
std::vector<std::string> Names(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Each name gets ".Release" appended, e.g. {"texStart"} becomes {"texStart.Release"}.
std::vector<std::string> Released(const std::vector<std::string>& names) {
  std::vector<std::string> calls;
  for (const std::string& name : names) calls.push_back(name + ".Release");
  return calls;
}

struct TeardownCase {
  const char* name;
  std::vector<std::string> held;
  std::vector<std::string> calls;  // "field.Method", in order
};

std::vector<TeardownCase> Cases() {
  // Release order: textures, then the audio, then the display.
  const std::vector<std::string> textures = {
      "texBlueWins", "texGreenWins", "texEmblem",   "texPieces", "texBoard", "texBackdrop",
      "texPointer",  "texPointerBlue", "texPointerGreen", "texHelpPage", "texHelpButton", "texExit",
      "texStart",    "texMusic",     "texSound",    "texCheckBox", "texBack", "texOptions"};
  const std::vector<std::string> click = {"clickSound.buffer3D", "clickSound.audioPath", "clickSound.segment"};
  const std::vector<std::string> music = {"musicSegment", "musicLoader", "performance"};
  const std::vector<std::string> display = {"backBuffer", "frontBuffer", "directDraw"};
  // Expected on the performance only in cases that hold one, and before any click or music
  // release; "a loader without a performance" therefore expects no Stop.
  const std::vector<std::string> stop = {"performance.Stop", "performance.CloseDown"};
  return {
      {"everything held", Names({textures, click, music, display}),
       Names({Released(textures), stop, Released(click), Released(music), Released(display)})},
      {"sound switched off at set-up", Names({textures, music, display}),
       Names({Released(textures), stop, Released(music), Released(display)})},
      {"display set-up failed part-way", {"directDraw", "frontBuffer"}, Released({"frontBuffer", "directDraw"})},
      {"texture loading failed part-way", Names({display, {"texStart", "texExit", "texHelpButton"}}),
       Released({"texHelpButton", "texExit", "texStart", "backBuffer", "frontBuffer", "directDraw"})},
      {"music set-up failed before the segment", Names({display, {"musicLoader", "performance"}}),
       Names({stop, Released({"musicLoader", "performance"}), Released(display)})},
      {"a loader without a performance", {"musicLoader"}, Released({"musicLoader"})},
      {"nothing held", {}, {}},
  };
}

// Each case gets its own TestHost and Game, so traces and objects never carry over from one case
// to the next.
TEST(ReleaseAll, ReleasesInTheDocumentedOrderAndOnlyOnce) {
  for (const TeardownCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    TestHost testHost;
    Game game;
    std::map<const void*, std::string> names;
    for (const std::string& field : c.held) names[FieldNamed(field).fill(game)] = field;

    game.ReleaseAll();

    std::vector<std::string> calls;
    for (const TraceEntry& e : testHost.trace) {
      const auto name = names.find(e.object);
      // The method is the text after "::", e.g. "IDirectDrawSurface7::Release" gives "Release".
      const std::string method = e.operation.substr(e.operation.find("::") + 2);
      // A traced object that was not filled here keeps its full operation text as its name, so any
      // stray call still appears in the comparison and makes it fail.
      calls.push_back((name == names.end() ? e.operation : name->second) + "." + method);
    }
    EXPECT_EQ(calls, c.calls);
    // Every owned pointer must be null afterwards, including the ones this case never filled.
    for (const Field& f : OwnedFields()) EXPECT_EQ(f.get(game), nullptr) << f.name;

    testHost.ClearTrace();
    game.ReleaseAll();
    // Because the first call nulled each pointer, a second call must find nothing to release.
    EXPECT_TRUE(testHost.trace.empty()) << "a second ReleaseAll makes no call";
  }
}

TEST(ReleaseAll, LeavesNoObjectAlive) {
  TestHost testHost;
  const char* interfaces[] = {"IDirectDraw7",         "IDirectDrawSurface7",    "IDirectMusicLoader8",
                              "IDirectMusicPerformance8", "IDirectMusicSegment8", "IDirectMusicAudioPath8",
                              "IDirectSound3DBuffer"};
  std::map<std::string, int> before;
  // Counts are taken before the Game exists, so objects alive from elsewhere do not affect the
  // check.
  for (const char* name : interfaces) before[name] = Unknown::LiveCount(name);
  Game game;
  for (const Field& f : OwnedFields()) f.fill(game);
  game.ReleaseAll();
  // Equal counts mean every object that was filled ended with no reference left alive.
  for (const char* name : interfaces) EXPECT_EQ(Unknown::LiveCount(name), before[name]) << name;
}

TEST(ReleaseAll, ChangesNoOtherField) {
  TestHost testHost;
  Game game;
  for (const Field& f : OwnedFields()) f.fill(game);
  // directInput and keyboard are not in OwnedFields: ReleaseAll must leave them alone, so the test
  // releases them itself at the end.
  game.directInput = new IDirectInput8;
  game.keyboard = new IDirectInputDevice8;
  // Any non-null handle will do; it is only compared, never used as a window.
  game.window = reinterpret_cast<HWND>(&game);
  for (int r = 0; r < BoardSize; ++r) {
    // Each cell gets a distinct value, e.g. row 1, column 2 holds 10, so a cleared or moved cell
    // shows up.
    for (int c = 0; c < BoardSize; ++c) game.board[r][c] = r * 8 + c;
  }
  game.blueLabelRect = RECT{1, 2, 3, 4};
  game.pieceRects[2] = RECT{5, 6, 7, 8};
  game.blueCaptures = 3;
  game.greenCaptures = 9;
  game.selectedRow = 4;
  game.selectedCol = 5;
  game.selectedPlayer = PlayerGreen;
  game.currentPlayer = PlayerGreen;
  game.paused = 1;
  game.state = StatePlaying;
  game.returnState = StateOptions;
  game.clicked = 1;
  game.musicOn = 0;
  game.soundOn = 0;
  game.cursor = POINT{321, 123};
  game.menuPointer = AnimSprite{0, 8, 3, 2, 1, 32, 32};
  game.bluePointer = AnimSprite{1, 8, 4, 2, 0, 33, 34};
  game.greenPointer = AnimSprite{2, 6, 5, 3, 2, 35, 36};
  // The copy keeps the same raw pointers, so the checks below compare addresses, not objects.
  const Game before = game;

  game.ReleaseAll();

  EXPECT_EQ(game.window, before.window);
  EXPECT_EQ(game.directInput, before.directInput);
  EXPECT_EQ(game.keyboard, before.keyboard);
  // No IDirectInput operation may appear in the trace at all.
  EXPECT_TRUE(testHost.Operations("IDirectInput").empty());
  EXPECT_EQ(std::memcmp(game.board, before.board, sizeof game.board), 0);
  EXPECT_EQ(game.blueLabelRect, before.blueLabelRect);
  EXPECT_EQ(game.greenLabelRect, before.greenLabelRect);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game.pieceRects[i], before.pieceRects[i]);
  EXPECT_EQ(game.blueCaptures, before.blueCaptures);
  EXPECT_EQ(game.greenCaptures, before.greenCaptures);
  EXPECT_EQ(game.selectedRow, before.selectedRow);
  EXPECT_EQ(game.selectedCol, before.selectedCol);
  EXPECT_EQ(game.selectedPlayer, before.selectedPlayer);
  EXPECT_EQ(game.currentPlayer, before.currentPlayer);
  EXPECT_EQ(game.paused, before.paused);
  EXPECT_EQ(game.state, before.state);
  EXPECT_EQ(game.returnState, before.returnState);
  EXPECT_EQ(game.clicked, before.clicked);
  EXPECT_EQ(game.musicOn, before.musicOn);
  EXPECT_EQ(game.soundOn, before.soundOn);
  EXPECT_EQ(game.cursor, before.cursor);
  EXPECT_EQ(std::memcmp(&game.menuPointer, &before.menuPointer, sizeof(AnimSprite)), 0);
  EXPECT_EQ(std::memcmp(&game.bluePointer, &before.bluePointer, sizeof(AnimSprite)), 0);
  EXPECT_EQ(std::memcmp(&game.greenPointer, &before.greenPointer, sizeof(AnimSprite)), 0);

  // The test owns these two objects, because ReleaseAll is expected to leave them untouched.
  game.keyboard->Release();
  game.directInput->Release();
}
}  // namespace
