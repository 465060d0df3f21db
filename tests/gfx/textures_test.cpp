/*
 * Checks how the game loads its eighteen texture files into surfaces, how a failure to load one
 * ends the process with a message box naming the file, and how colour keys are set and measured.
 * Each test starts from GfxTest's game and display. SetUp writes every file of kFiles into a
 * scratch folder that the fixture makes the working directory. Each file gets a size and colour
 * derived from its index, so a loaded surface can be traced back to its file. The failure tests
 * catch ExitCalled and then call InitDirectDraw again, so the next case has a display to load
 * into.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/rgb565.h"
#include "support/bmp_file.h"
#include "support/gfx_fixture.h"
#include "support/working_dir.h"

namespace {

// One texture the game loads: the name it passes, the file it comes from on disk here, and the
// Game member that must hold the result.
struct TextureFile {
  const char* path;  // as the game names it
  const char* file;  // below the working directory
  // A pointer to a member of Game, so one table entry can both check a texture and read it through
  // game.*field.
  IDirectDrawSurface7* Game::*field;
};

// In load order.
const std::vector<TextureFile> kFiles = {
    {"Tex\\BlueWins.Tex", "Tex/BlueWins.Tex", &Game::texBlueWins},
    {"Tex\\GreenWins.Tex", "Tex/GreenWins.Tex", &Game::texGreenWins},
    {"Tex\\Tarnello.Tex", "Tex/Tarnello.Tex", &Game::texEmblem},
    {"Tex\\Button.Tex", "Tex/Button.Tex", &Game::texPieces},
    {"Tex\\MousePtr.Tex", "Tex/MousePtr.Tex", &Game::texPointer},
    {"Tex\\MousePtrBLUE.Tex", "Tex/MousePtrBLUE.Tex", &Game::texPointerBlue},
    {"Tex\\MousePtrGREEN.Tex", "Tex/MousePtrGREEN.Tex", &Game::texPointerGreen},
    {"Tex\\Menu\\Start.Tex", "Tex/Menu/Start.Tex", &Game::texStart},
    {"Tex\\Menu\\Options.Tex", "Tex/Menu/Options.Tex", &Game::texOptions},
    {"Tex\\Menu\\Help.Tex", "Tex/Menu/Help.Tex", &Game::texHelpButton},
    {"Tex\\Menu\\Exit.Tex", "Tex/Menu/Exit.Tex", &Game::texExit},
    {"Tex\\Menu\\Music.Tex", "Tex/Menu/Music.Tex", &Game::texMusic},
    {"Tex\\Menu\\Sound.Tex", "Tex/Menu/Sound.Tex", &Game::texSound},
    {"Tex\\Menu\\Button.Tex", "Tex/Menu/Button.Tex", &Game::texCheckBox},
    {"Tex\\Menu\\Back.Tex", "Tex/Menu/Back.Tex", &Game::texBack},
    {"Tex\\Background.Tex", "Tex/Background.Tex", &Game::texBoard},
    {"Tex\\BackWall.Tex", "Tex/BackWall.Tex", &Game::texBackdrop},
    {"Tex\\Help.Tex", "Tex/Help.Tex", &Game::texHelpPage},
};

// File i is (i + 2) x (i + 1) pixels of one colour of its own, with pure green
// at its top-left corner.
COLORREF ColorOf(size_t i) { return RGB(static_cast<BYTE>(8 * i + 8), 0, static_cast<BYTE>(200 - 8 * i)); }

class TexturesTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    for (size_t i = 0; i < kFiles.size(); ++i) {
      // Index i gives a (i + 2) x (i + 1) picture, so file 0 is 2 x 1 and Help.Tex, index 17, is
      // 19 x 18. Every picture is at least two pixels wide, which the checks of pixel (1, 0) rely
      // on.
      dir.Write(kFiles[i].file, BmpFile(static_cast<int>(i) + 2, static_cast<int>(i) + 1, [i](int x, int y) {
                  // The corner is pure green so the colour-key tests can see it skipped. Every
                  // other pixel is ColorOf(i): for example RGB(8, 0, 200) for file 0 and RGB(144,
                  // 0, 64) for file 17.
                  return x == 0 && y == 0 ? RGB(0, 255, 0) : ColorOf(i);
                }));
    }
  }

  // Runs a step that must end the process; returns its exit.
  template <class F>
  ExitCalled ExpectExit(F step) {
    // A step that returns normally records a failure and yields a default ExitCalled, so the
    // caller still gets a value to check.
    try {
      step();
    } catch (const ExitCalled& exit) {
      return exit;
    }
    ADD_FAILURE() << "the process did not end";
    return {};
  }

  // Counts the non-null members among the eighteen texture fields. It is used to see what was
  // loaded when the message box appears and what is left after the exit.
  int TexturesHeld() const {
    int held = 0;
    for (const TextureFile& f : kFiles) held += (game.*f.field) != nullptr;
    return held;
  }

  // dir is declared before in because in is built from dir.path(). Members are destroyed in
  // reverse order, so in is gone before dir.
  ScratchDir dir;
  WorkingDir in{dir.path()};
};

}  // namespace

TEST_F(TexturesTest, EighteenFilesIntoTheirFields) {
  game.LoadTextures();
  for (size_t i = 0; i < kFiles.size(); ++i) {
    IDirectDrawSurface7* texture = game.*kFiles[i].field;
    // ASSERT ends the test at the first missing texture, since the checks below read through the
    // pointer.
    ASSERT_NE(texture, nullptr) << kFiles[i].path;
    // Width and height identify which file went into the member: entry i must be (i + 2) x (i +
    // 1).
    EXPECT_EQ(texture->Width(), static_cast<int>(i) + 2) << kFiles[i].path;
    EXPECT_EQ(texture->Height(), static_cast<int>(i) + 1) << kFiles[i].path;
    // 0x07E0 is pure green in 5-6-5, so the corner came through the conversion exactly; pixel (1,
    // 0) checks the body colour the same way.
    EXPECT_EQ(texture->PixelAt(0, 0), 0x07E0) << kFiles[i].path;
    EXPECT_EQ(texture->PixelAt(1, 0), ToRgb565(ColorOf(i))) << kFiles[i].path;
  }
  // Eighteen new surfaces on top of the two that the fixture's display already holds.
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 2 + 18);
  EXPECT_TRUE(host.messageBoxes.empty());
  // Each picture went through GDI and its bitmap and memory context are gone.
  EXPECT_EQ(host.Operations("LoadImageA").size(), 18u);
  EXPECT_EQ(host.Operations("DeleteObject").size(), 18u);
  EXPECT_EQ(host.Operations("DeleteDC").size(), 18u);
}

// Help.Tex is last in load order, so each case fails only after the other seventeen textures are
// loaded.
TEST_F(TexturesTest, APictureThatCannotBeLoadedEndsTheGame) {
  // A valid 19 x 18 picture, the size Help.Tex has in SetUp; the truncated case writes it cut
  // short.
  const std::string good = BmpFile(19, 18, RGB(1, 2, 3));
  struct Case {
    const char* what;
    const char* content;  // null: no file
    const char* expectedText;
  } cases[] = {
      {"missing", nullptr, "Can't Load Tex\\Help.Tex! Game is Exiting!!"},
      {"not a bitmap", "just words", "Can't Load Tex\\Help.Tex! Game is Exiting!!"},
      {"truncated", "", "Can't Load Tex\\Help.Tex! Game is Exiting!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // content picks the damage. Null removes the file. An empty string writes the good picture
    // minus its last 100 bytes. Any other text replaces the file with that text.
    if (c.content == nullptr) {
      std::filesystem::remove(dir.path() / "Tex/Help.Tex");
    } else if (*c.content == '\0') {
      dir.Write("Tex/Help.Tex", good.substr(0, good.size() - 100));
    } else {
      dir.Write("Tex/Help.Tex", c.content);
    }
    int heldAtTheBox = -1;
    // Records the number of textures held at the moment the box is shown, which shows that the box
    // comes before anything is released.
    host.onMessageBox = [&] { heldAtTheBox = TexturesHeld(); };
    const ExitCalled exit = ExpectExit([&] { game.LoadTextures(); });
    EXPECT_EQ(exit.status, -1);
    EXPECT_TRUE(exit.atOnce);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].text, c.expectedText);
    EXPECT_EQ(host.messageBoxes[0].caption, "DirectDraw");
    // Seventeen: every texture before Help.Tex was loaded when the box appeared.
    EXPECT_EQ(heldAtTheBox, 17);
    // Everything released: the 17 textures and the display.
    EXPECT_EQ(TexturesHeld(), 0);
    EXPECT_EQ(game.directDraw, nullptr);
    EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 0);
    const std::vector<std::string> ops = host.Operations();
    // Seventeen texture releases plus two for the display's surfaces.
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "IDirectDrawSurface7::Release"), 17 + 2);

    host.messageBoxes.clear();
    host.ClearTrace();
    // The failure released DirectDraw, so it is set up again for the next case, which damages
    // Help.Tex in its own way and loads again.
    ASSERT_EQ(game.InitDirectDraw(), 1);
  }
}

// Tarnello.Tex is third in load order, ahead of Start.Tex and Help.Tex. Its name in the message
// shows that loading stops at the first failure.
TEST_F(TexturesTest, WithSeveralMissingTheFirstInLoadOrderIsNamed) {
  std::filesystem::remove(dir.path() / "Tex/Help.Tex");
  std::filesystem::remove(dir.path() / "Tex/Menu/Start.Tex");
  std::filesystem::remove(dir.path() / "Tex/Tarnello.Tex");
  EXPECT_THROW(game.LoadTextures(), ExitCalled);
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].text, "Can't Load Tex\\Tarnello.Tex! Game is Exiting!!");
  // Nothing stays alive: the two textures loaded before Tarnello.Tex and the display's surfaces
  // are all released.
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 0);
}

TEST_F(TexturesTest, TheMessageHoldsAPathOfAnyLength) {
  // A 5,000-character name must appear in the message whole, not cut to some length.
  const std::string path = "Tex\\" + std::string(5000, 'x') + ".Tex";
  EXPECT_THROW(game.LoadTexture(path.c_str()), ExitCalled);
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].text, "Can't Load " + path + "! Game is Exiting!!");
}

TEST_F(TexturesTest, ASurfaceThatCannotBeMadeOrDrawnIntoIsFatalToo) {
  // Each call fails once after the file itself has read fine, so the surface error path is taken
  // with a bitmap already made.
  for (const char* failing : {"IDirectDraw7::CreateSurface", "IDirectDrawSurface7::GetDC"}) {
    SCOPED_TRACE(failing);
    host.FailOnce(failing);
    EXPECT_THROW(game.LoadTexture("Tex\\Help.Tex"), ExitCalled);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].text, "Can't Load Tex\\Help.Tex! Game is Exiting!!");
    EXPECT_EQ(host.messageBoxes[0].caption, "DirectDraw");
    // The bitmap is deleted and the half-made surface released: no leak.
    EXPECT_EQ(host.Operations("DeleteObject").size(), 1u);
    EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 0);
    host.messageBoxes.clear();
    host.ClearTrace();
    // The failed load released DirectDraw, so it is set up again for the next call.
    ASSERT_EQ(game.InitDirectDraw(), 1);
  }
}

// Sixteen of the eighteen textures get a key, in an order of their own that differs from load
// order; the board and backdrop stay opaque.
TEST_F(TexturesTest, TheKeyIsSetOnTheSixteenKeyedTexturesInOrder) {
  game.LoadTextures();
  host.ClearTrace();
  game.SetColorKeys();
  std::vector<const void*> keyed;
  // Collects the surface of each SetColorKey call, in call order. The trace was cleared after
  // loading, so only SetColorKeys's calls remain.
  for (const TraceEntry& e : host.trace) {
    if (e.operation == "IDirectDrawSurface7::SetColorKey") keyed.push_back(e.object);
  }
  const std::vector<const void*> expected = {
      game.texPointer, game.texPointerBlue, game.texPointerGreen, game.texBlueWins, game.texGreenWins,
      game.texEmblem,  game.texPieces,      game.texStart,        game.texOptions,  game.texMusic,
      game.texSound,   game.texCheckBox,    game.texBack,         game.texHelpButton, game.texExit,
      game.texHelpPage};
  EXPECT_EQ(keyed, expected);
  for (const void* texture : expected) {
    const auto* surface = static_cast<const IDirectDrawSurface7*>(texture);
    EXPECT_TRUE(surface->HasColorKey());
    // Every key is 0x07E0, the pure green of each picture's corner.
    EXPECT_EQ(surface->ColorKey(), 0x07E0);
  }
  EXPECT_FALSE(game.texBoard->HasColorKey());
  EXPECT_FALSE(game.texBackdrop->HasColorKey());

  // Keyed, the green corner of a picture is left out; opaque, it is drawn.
  FillBackBuffer(0x1234);
  // The help page is drawn keyed at (10, 10), so its green corner falls on (10, 10), is skipped
  // and leaves the 0x1234 fill, while (11, 10) takes ColorOf(17). The board is drawn without a key
  // at (100, 100), so its green corner is copied.
  game.backBuffer->BltFast(10, 10, game.texHelpPage, nullptr, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
  game.backBuffer->BltFast(100, 100, game.texBoard, nullptr, DDBLTFAST_WAIT);
  EXPECT_EQ(game.backBuffer->PixelAt(10, 10), 0x1234);
  EXPECT_EQ(game.backBuffer->PixelAt(11, 10), ToRgb565(ColorOf(17)));
  EXPECT_EQ(game.backBuffer->PixelAt(100, 100), 0x07E0);
}

// MatchColorKey writes the colour into pixel (0, 0) of the front buffer, reads back the 16-bit
// value the surface stores and puts the old pixel back. Pixel (1, 0) holds 0xBEEF to show that
// only the one pixel is touched.
TEST_F(GfxTest, MatchColorKeyMeasuresPureGreenAndRestoresThePixel) {
  game.frontBuffer->Pixels()[0] = 0x1234;
  game.frontBuffer->Pixels()[1] = 0xBEEF;
  EXPECT_EQ(game.MatchColorKey(RGB(0, 255, 0)), 0x07E0u);
  EXPECT_EQ(game.frontBuffer->PixelAt(0, 0), 0x1234);
  EXPECT_EQ(game.frontBuffer->PixelAt(1, 0), 0xBEEF);
  // White maps to 0xFFFF, every bit set.
  EXPECT_EQ(game.MatchColorKey(RGB(255, 255, 255)), 0xFFFFu);
  EXPECT_EQ(game.frontBuffer->PixelAt(0, 0), 0x1234);
}

// With CLR_INVALID nothing is written: no DC is taken, no pixel is set, and the result is whatever
// pixel (0, 0) holds.
TEST_F(GfxTest, MatchColorKeyOfNoColourReadsThePixelAsItIs) {
  game.frontBuffer->Pixels()[0] = 0x1234;
  game.frontBuffer->Pixels()[1] = 0xBEEF;
  host.ClearTrace();
  EXPECT_EQ(game.MatchColorKey(CLR_INVALID), 0x1234u);
  EXPECT_TRUE(host.Operations("SetPixel").empty());
  EXPECT_TRUE(host.Operations("GetDC").empty());
}

TEST_F(GfxTest, MatchColorKeyWhenTheSurfaceRefuses) {
  game.frontBuffer->Pixels()[0] = 0x1234;
  host.FailOnce("IDirectDrawSurface7::Lock");
  // A refused Lock yields CLR_INVALID and leaves the pixel as it was.
  EXPECT_EQ(game.MatchColorKey(RGB(0, 255, 0)), CLR_INVALID);
  EXPECT_EQ(game.frontBuffer->PixelAt(0, 0), 0x1234);

  // Without the first DC nothing is written: the value read is what is there,
  // and the restore passes no colour.
  host.FailOnce("IDirectDrawSurface7::GetDC");
  EXPECT_EQ(game.MatchColorKey(RGB(0, 255, 0)), 0x1234u);
  EXPECT_EQ(game.frontBuffer->PixelAt(0, 0), 0x1234);

  // With no front buffer the result is 0. The pointer is put back so the rest of the fixture sees
  // its surface again.
  IDirectDrawSurface7* front = game.frontBuffer;
  game.frontBuffer = nullptr;
  EXPECT_EQ(game.MatchColorKey(RGB(0, 255, 0)), 0u);
  game.frontBuffer = front;
}
