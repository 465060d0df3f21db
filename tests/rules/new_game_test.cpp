/*
 * Checks that Game::NewGame reloads the board from Level/Level.dat in the working directory,
 * zeroes both capture counts and sets the selection to -1, -1, -1, while the player to move stays
 * as it was.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "support/board_picture.h"
#include "support/test_host.h"
#include "support/working_dir.h"

namespace {
// A game abandoned with Green to move and a man selected.
TEST(NewGame, LoadsTheLevelAndClearsCountsAndSelectionButKeepsThePlayerToMove) {
  TestHost testHost;
  ScratchDir dir;
  // In the picture, 1 in the level file shows as a Blue man and 2 as a Green man, so the first
  // line "0 1 0 1 ..." becomes ".b.b.b.b".
  dir.Write("Level/Level.dat",
            "0 1 0 1 0 1 0 1\n1 0 1 0 1 0 1 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n"
            "0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 2 0 2 0 2 0 2\n2 0 2 0 2 0 2 0\n");
  Game game;
  SetBoard(game, With(kEmptyBoard, {{3, 2, 'G'}, {0, 0, 'b'}}));
  game.blueCaptures = 5;
  game.greenCaptures = 7;
  game.selectedRow = 3;
  game.selectedCol = 2;
  game.selectedPlayer = PlayerGreen;
  game.currentPlayer = PlayerGreen;
  {
    WorkingDir in(dir.path());
    game.NewGame();
  }
  const BoardPicture start = {".b.b.b.b", "b.b.b.b.", "........", "........",
                              "........", "........", ".g.g.g.g", "g.g.g.g."};
  EXPECT_EQ(PictureOf(game), start);
  EXPECT_EQ(game.blueCaptures, 0);
  EXPECT_EQ(game.greenCaptures, 0);
  EXPECT_EQ(game.selectedRow, -1);
  EXPECT_EQ(game.selectedCol, -1);
  EXPECT_EQ(game.selectedPlayer, -1);
  EXPECT_EQ(game.currentPlayer, PlayerGreen);
}
}  // namespace
