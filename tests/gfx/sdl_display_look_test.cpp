// A look at the real display: the SDL host shows a frame of play made from the
// game's pictures, and follows the pointer for a while, printing each new
// position it reads. For a person (or a script with a screenshot tool) at an X
// display; skipped unless TARNELLO_LOOK_DATA names a data folder.
// For example, with DISPLAY set: TARNELLO_LOOK_DATA=data TARNELLO_LOOK_SECONDS=10
// SDL_VIDEODRIVER=x11 tarnello_tests --gtest_filter='SdlDisplay.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "app/game.h"
#include "platform/sdl/sdl_host.h"
#include "support/working_dir.h"

namespace {

void DrawPlayFrame(Game& game) {
  game.ClearBackBuffer(0);
  game.backBuffer->BltFast(0, 0, game.texBackdrop, nullptr, DDBLTFAST_WAIT);
  game.backBuffer->BltFast(95, 0, game.texBoard, nullptr, DDBLTFAST_WAIT);
  game.DrawPieces();
  game.backBuffer->BltFast(0, 5, game.texBlueWins, &game.blueLabelRect, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
  GetCursorPos(&game.cursor);
  game.DrawAnimation(game.bluePointer, game.cursor.x, game.cursor.y);
  game.frontBuffer->Flip(nullptr, DDFLIP_WAIT);
}

}  // namespace

TEST(SdlDisplay, ShowsAFrameOfPlayAndFollowsThePointer) {
  const char* data = std::getenv("TARNELLO_LOOK_DATA");
  if (!data || !*data) GTEST_SKIP() << "set TARNELLO_LOOK_DATA to a data folder";
  const char* secondsText = std::getenv("TARNELLO_LOOK_SECONDS");
  const int seconds = secondsText ? std::atoi(secondsText) : 5;

  SdlHost sdl;
  SetHost(&sdl);
  sdl.CreateGameWindow("Tarnello");
  sdl.ShowGameWindow();
  Game game;
  {
    WorkingDir in(data);
    ASSERT_EQ(game.InitDirectDraw(), 1);
    game.LoadTextures();
  }
  game.SetColorKeys();
  game.InitAnimation(game.bluePointer, 1, 20, 10, 38, 27);
  for (int r = 0; r < BoardSize; ++r) {
    for (int c = 0; c < BoardSize; ++c) game.board[r][c] = (r + c) % 2 == 0 ? 0 : r < 3 ? 1 : r > 4 ? 2 : 0;
  }
  game.board[2][3] = CellBlueSelected;

  POINT last{-1, -1};
  const std::uint32_t end = sdl.Milliseconds() + static_cast<std::uint32_t>(seconds) * 1000;
  while (sdl.Milliseconds() < end) {
    HostEvent event;
    while (sdl.PollEvent(&event)) {
    }
    DrawPlayFrame(game);
    if (game.cursor != last) {
      std::printf("cursor %d %d\n", game.cursor.x, game.cursor.y);
      std::fflush(stdout);
      last = game.cursor;
    }
  }
  game.ReleaseAll();
  SetHost(nullptr);
}
