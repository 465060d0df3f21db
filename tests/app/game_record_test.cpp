/*
 * Checks that a freshly constructed Game makes no platform call and starts with every handle null
 * and with fixed rectangles, selection, player, screen and switch values.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "support/test_host.h"

namespace {
TEST(GameRecord, NewGameHoldsTheValuesOfTheTable) {
  // The host is created before the Game so that its trace would record any call made during
  // construction.
  TestHost testHost;
  const Game game;
  EXPECT_TRUE(testHost.trace.empty()) << "construction makes no platform call";

  EXPECT_EQ(game.window, nullptr);
  EXPECT_EQ(game.directDraw, nullptr);
  EXPECT_EQ(game.frontBuffer, nullptr);
  EXPECT_EQ(game.backBuffer, nullptr);
  EXPECT_EQ(game.musicLoader, nullptr);
  EXPECT_EQ(game.performance, nullptr);
  EXPECT_EQ(game.musicSegment, nullptr);
  // A single loop covers every texture handle; each one must be null before anything is loaded.
  for (IDirectDrawSurface7* texture :
       {game.texStart, game.texExit, game.texHelpButton, game.texOptions, game.texBack, game.texMusic,
        game.texSound, game.texCheckBox, game.texBoard, game.texBackdrop, game.texHelpPage, game.texPointer,
        game.texPointerBlue, game.texPointerGreen, game.texEmblem, game.texBlueWins, game.texGreenWins,
        game.texPieces}) {
    EXPECT_EQ(texture, nullptr);
  }
  EXPECT_EQ(game.directInput, nullptr);
  EXPECT_EQ(game.keyboard, nullptr);

  EXPECT_EQ(game.blueLabelRect, (RECT{0, 0, 121, 36}));
  EXPECT_EQ(game.greenLabelRect, (RECT{0, 0, 135, 45}));
  // The four piece rectangles are the 40 x 40 quarters of an 80 x 80 picture, taken row by row.
  EXPECT_EQ(game.pieceRects[0], (RECT{0, 0, 40, 40}));
  EXPECT_EQ(game.pieceRects[1], (RECT{40, 0, 80, 40}));
  EXPECT_EQ(game.pieceRects[2], (RECT{0, 40, 40, 80}));
  EXPECT_EQ(game.pieceRects[3], (RECT{40, 40, 80, 80}));

  // -1 in the row, column and player fields means nothing is selected yet.
  EXPECT_EQ(game.selectedRow, -1);
  EXPECT_EQ(game.selectedCol, -1);
  EXPECT_EQ(game.selectedPlayer, -1);
  EXPECT_EQ(game.currentPlayer, PlayerBlue);
  EXPECT_EQ(game.paused, 0);
  EXPECT_EQ(game.state, StateMenu);
  EXPECT_EQ(game.clicked, 0);
  EXPECT_EQ(game.musicOn, 1);
  EXPECT_EQ(game.soundOn, 1);
  EXPECT_EQ(game.cursor, (POINT{0, 0}));
  EXPECT_EQ(game.clickSound.segment, nullptr);
  EXPECT_EQ(game.clickSound.audioPath, nullptr);
  EXPECT_EQ(game.clickSound.buffer3D, nullptr);
}
}  // namespace
