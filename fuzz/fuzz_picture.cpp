// The picture path: the input is written as a texture file and loaded as the
// game loads every texture (LoadImageA, a surface of the display, the copy in
// through GDI); it then stands in for all eighteen textures, gets the colour
// key, and every screen is drawn with it. One display serves every input. A
// picture that LoadImageA refuses ends there: the game's own tests show that a
// refused picture is reported like a missing one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/game.h"
#include "app/release_field.h"
#include "platform/unknown.h"
#include "quiet_host.h"
#include "scratch_data.h"
#include "support/game_invariants.h"

namespace {

QuietHost* g_host = nullptr;
Game* g_display = nullptr;  // the game record that holds the display
LiveObjects g_withDisplay;  // what is alive with the display alone

IDirectDrawSurface7* Game::*const kTextures[] = {
    &Game::texStart,        &Game::texExit,      &Game::texHelpButton, &Game::texOptions,    &Game::texBack,
    &Game::texMusic,        &Game::texSound,     &Game::texCheckBox,   &Game::texBoard,      &Game::texBackdrop,
    &Game::texHelpPage,     &Game::texPointer,   &Game::texPointerBlue, &Game::texPointerGreen, &Game::texEmblem,
    &Game::texBlueWins,     &Game::texGreenWins, &Game::texPieces};

constexpr int kScreens[] = {StateMenu, StateOptions, StateHelp, StateNewGame, StatePlaying, StateGameOver};

constexpr char kPath[] = "Tex\\Fuzz.Tex";

void SetUpDisplay() {
  g_display->InitDirectDraw();
  g_withDisplay = CountLiveObjects(*g_host);
}

void ExpectOnlyTheDisplay() {
  const LiveObjects now = CountLiveObjects(*g_host);
  if (!(now == g_withDisplay)) FuzzFault("fuzz_picture", ("left alive: " + Describe(now)).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  EnterScratchData(argc, argv);
  static QuietHost host;
  g_host = &host;
  static Game game;
  g_display = &game;
  SetUpDisplay();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteScratchFile("Tex/Fuzz.Tex", data, size);
  HANDLE probe = LoadImageA(nullptr, kPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
  if (!probe) {
    ExpectOnlyTheDisplay();
    return 0;
  }
  DeleteObject(static_cast<HGDIOBJ>(probe));

  Game& game = *g_display;
  g_host->messageBoxes.clear();
  IDirectDrawSurface7* picture = nullptr;
  try {
    picture = game.LoadTexture(kPath);
  } catch (const ExitCalled&) {
    // A picture the display cannot hold: reported like a missing one, and the
    // game let go of everything.
    if (g_host->messageBoxes.size() != 1 || g_host->messageBoxes[0].text != "Can't Load Tex\\Fuzz.Tex! Game is Exiting!!") {
      FuzzFault("fuzz_picture", "a refused picture did not give the texture's message");
    }
    if (game.directDraw || Unknown::LiveTotal() != 0) FuzzFault("fuzz_picture", "a refused picture left objects alive");
    SetUpDisplay();
    return 0;
  }

  for (IDirectDrawSurface7* Game::*field : kTextures) {
    game.*field = picture;
    if (field != kTextures[0]) picture->AddRef();
  }
  game.SetColorKeys();
  game.InitAnimation(game.menuPointer, 0, 20, 10, 38, 27);
  game.InitAnimation(game.bluePointer, 1, 20, 10, 38, 27);
  game.InitAnimation(game.greenPointer, 2, 20, 10, 38, 27);

  // Each screen twice: with the pointer where the input's last bytes put it,
  // and in the bottom-right corner, where its picture is cut.
  const int x = size > 1 ? data[size - 1] * 800 / 256 : 0;
  const int y = size > 2 ? data[size - 2] * 600 / 256 : 0;
  for (POINT at : {POINT{x, y}, POINT{799, 599}}) {
    g_host->cursorX = at.x;
    g_host->cursorY = at.y;
    for (int screen : kScreens) {
      game.state = screen;
      game.clicked = 0;
      game.UpdateFrame();
    }
  }
  for (IDirectDrawSurface7* Game::*field : kTextures) ReleaseField(game.*field);
  ExpectOnlyTheDisplay();
  return 0;
}
