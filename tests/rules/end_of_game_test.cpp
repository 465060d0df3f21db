/*
 * Checks the end-of-game rules of Game: IsBlocked, IsGameOver and Winner. Each table-driven test
 * loads a board from a character picture with SetBoard, sets the player to move and the capture
 * counts, then compares the results with the expected ones. One test cross-checks IsBlocked
 * against MovePiece by trying every target square on random boards. The last two tests play whole
 * clicks through PlayClick, so the end is reached the way a real capture reaches it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "app/game.h"
#include "support/board_picture.h"

namespace {
// One IsBlocked case: a board picture, whose turn it is, and whether that player should have no
// move; going by the cases, Blue men advance toward row 7, Green men toward row 0, and upper-case
// letters are the highlighted form of a man.
struct BlockedCase {
  const char* name;
  BoardPicture board;
  int toMove;
  bool blocked;
};

TEST(IsBlocked, Cases) {
  const BlockedCase cases[] = {
      {"a man with a step", With(kEmptyBoard, {{2, 3, 'b'}}), PlayerBlue, false},
      {"no men at all", With(kEmptyBoard, {{5, 2, 'g'}}), PlayerBlue, true},
      {"all men on the far row", With(kEmptyBoard, {{7, 0, 'b'}, {7, 2, 'b'}, {5, 2, 'g'}}), PlayerBlue, true},
      {"Green on its far row", With(kEmptyBoard, {{0, 1, 'g'}, {2, 3, 'b'}}), PlayerGreen, true},
      {"a capture to one side while the other diagonal is taken",
       With(kEmptyBoard, {{3, 3, 'b'}, {4, 4, 'g'}, {4, 2, 'g'}, {5, 5, 'g'}}), PlayerBlue, false},
      {"one jump would leave the board, the other lands on a man",
       With(kEmptyBoard, {{3, 6, 'b'}, {4, 7, 'g'}, {4, 5, 'g'}, {5, 4, 'g'}}), PlayerBlue, true},
      {"no row to jump to", With(kEmptyBoard, {{6, 2, 'b'}, {7, 1, 'g'}, {7, 3, 'g'}}), PlayerBlue, true},
      {"a selected man counts as the player's", With(kEmptyBoard, {{2, 3, 'B'}}), PlayerBlue, false},
      {"a selected Green man counts as Green's", With(kEmptyBoard, {{5, 2, 'G'}}), PlayerGreen, false},
      {"own men in the way", With(kEmptyBoard, {{6, 1, 'b'}, {7, 0, 'b'}, {7, 2, 'b'}}), PlayerBlue, true},
      {"squares nobody owns cannot be entered or jumped",
       With(kEmptyBoard, {{3, 3, 'b'}, {4, 2, 'x'}, {4, 4, 'x'}}), PlayerBlue, true},
      {"a highlighted opponent cannot be jumped", With(kEmptyBoard, {{3, 3, 'b'}, {4, 2, 'G'}, {4, 4, 'G'}}),
       PlayerBlue, true},
      {"Green with a capture", With(kEmptyBoard, {{4, 4, 'g'}, {3, 3, 'b'}, {3, 5, 'b'}, {2, 6, 'b'}}), PlayerGreen,
       false},
      {"Green hemmed in", With(kEmptyBoard, {{4, 4, 'g'}, {3, 3, 'b'}, {3, 5, 'b'}, {2, 2, 'b'}, {2, 6, 'b'}}),
       PlayerGreen, true},
      {"a man on the edge column with its one step", With(kEmptyBoard, {{2, 0, 'b'}}), PlayerBlue, false},
      {"a man on the edge column, its one step taken", With(kEmptyBoard, {{2, 7, 'b'}, {3, 6, 'x'}}), PlayerBlue,
       true},
      {"only the last man of the row-major walk can move",
       With(kEmptyBoard, {{7, 0, 'b'}, {7, 2, 'b'}, {6, 7, 'b'}}), PlayerBlue, false},
  };
  for (const BlockedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    SetBoard(game, c.board);
    game.currentPlayer = c.toMove;
    EXPECT_EQ(game.IsBlocked(), c.blocked);
    // IsBlocked must only read the board: the picture taken after the call has to equal the one
    // that was set, highlights included.
    EXPECT_EQ(PictureOf(game), c.board);
  }
}

TEST(IsBlocked, ValuesFromTheLevelFileAreNobodysMen) {
  Game game;
  // The test expects both players blocked on a board of these values, so none of them may count as
  // a man; cells take them in turn by (r * 8 + c) % 6, e.g. cell (1, 2) has index 10 and gets 100.
  const int foreign[] = {INT_MIN, -1, 5, 7, 100, INT_MAX};
  for (int r = 0; r < BoardSize; ++r) {
    for (int c = 0; c < BoardSize; ++c) game.board[r][c] = foreign[(r * BoardSize + c) % 6];
  }
  for (int player : {PlayerBlue, PlayerGreen}) {
    game.currentPlayer = player;
    EXPECT_TRUE(game.IsBlocked());
  }
}

// A player is blocked exactly when no man of theirs, once selected, has a
// square that MovePiece accepts.
TEST(IsBlocked, AgreesWithMovePieceOnRandomBoards) {
  // The fixed seed 7 makes every run draw the same 100 boards, so a failure repeats.
  std::mt19937 random(7);
  // Half of the 18 codes are empty squares, so boards stay fairly open; sizeof codes - 1 leaves
  // out the terminating NUL, so only these 18 are drawn.
  const char codes[] = ".........bbbgggBGx";
  for (int round = 0; round < 100; ++round) {
    Game game;
    for (auto& line : game.board) {
      for (int& cell : line) cell = 0;
    }
    BoardPicture picture = kEmptyBoard;
    for (std::string& row : picture) {
      for (char& square : row) square = codes[random() % (sizeof codes - 1)];
    }
    SetBoard(game, picture);
    for (int player : {PlayerBlue, PlayerGreen}) {
      game.currentPlayer = player;
      bool anyMove = false;
      for (int r = 0; r < BoardSize && !anyMove; ++r) {
        for (int c = 0; c < BoardSize && !anyMove; ++c) {
          // A man belongs to the player in its plain code or as player + 2, the highlighted form;
          // every other value is skipped.
          if (game.board[r][c] != player && game.board[r][c] != player + 2) continue;
          for (int tr = 0; tr < BoardSize && !anyMove; ++tr) {
            for (int tc = 0; tc < BoardSize && !anyMove; ++tc) {
              // Each try works on a copy, so an accepted move never alters the board that later
              // tries and IsBlocked see.
              Game trial = game;
              trial.selectedRow = r;
              trial.selectedCol = c;
              trial.selectedPlayer = player;
              trial.cursor = CellCentre(tr, tc);
              trial.MovePiece();
              // MovePiece sets selectedPlayer to -1 only when it accepts the move, so that marks a
              // legal target; anyMove then ends all four loops.
              anyMove = trial.selectedPlayer == -1;
            }
          }
        }
      }
      EXPECT_EQ(game.IsBlocked(), !anyMove) << "player " << player << " on board " << testing::PrintToString(picture);
    }
  }
}

// One end-of-game case: board, player to move, both capture counts, and the expected IsGameOver
// and Winner, where a winner of 0 means nobody.
struct EndCase {
  const char* name;
  BoardPicture board;
  int toMove;
  int blueCaptures, greenCaptures;
  bool over;
  int winner;
};

TEST(EndOfGame, OverAndWinner) {
  const BoardPicture open = With(kEmptyBoard, {{2, 3, 'b'}, {5, 2, 'g'}});
  const BoardPicture blueStuck = With(kEmptyBoard, {{7, 0, 'b'}, {5, 2, 'g'}});
  // The table shows the rules: the game ends when either count is exactly 12 or the player to move
  // is blocked; Winner compares the counts whatever IsGameOver says, so 4 to 3 gives Blue mid-game
  // and equal counts give 0.
  const EndCase cases[] = {
      {"a game in progress", open, PlayerBlue, 4, 3, false, PlayerBlue},
      {"Blue's twelfth capture, Blue could move on", open, PlayerBlue, 12, 11, true, PlayerBlue},
      {"Green's twelfth capture", open, PlayerGreen, 7, 12, true, PlayerGreen},
      {"eleven each goes on", open, PlayerGreen, 11, 11, false, 0},
      {"thirteen is not twelve", open, PlayerBlue, 13, 0, false, PlayerBlue},
      {"blocked with equal counts: nobody wins", blueStuck, PlayerBlue, 2, 2, true, 0},
      {"blocked but ahead: the blocked player wins", blueStuck, PlayerBlue, 5, 3, true, PlayerBlue},
      {"blocked and behind", blueStuck, PlayerBlue, 3, 5, true, PlayerGreen},
      {"the player to move has no men", With(kEmptyBoard, {{5, 2, 'g'}}), PlayerBlue, 0, 0, true, 0},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    SetBoard(game, c.board);
    game.currentPlayer = c.toMove;
    game.blueCaptures = c.blueCaptures;
    game.greenCaptures = c.greenCaptures;
    EXPECT_EQ(game.IsGameOver(), c.over);
    EXPECT_EQ(game.Winner(), c.winner);
  }
}

TEST(EndOfGame, ACaptureThatLeavesTheCapturerWithoutAMoveEndsTheGame) {
  Game game;
  // Blue at (5,3) jumps Green at (6,4) and lands on (7,5), its far row; a capture keeps Blue to
  // move, its only man then has no move, so the game ends with Blue ahead on captures.
  SetBoard(game, With(kEmptyBoard, {{5, 3, 'b'}, {6, 4, 'g'}, {1, 0, 'g'}}));
  PlayClick(game, 5, 3);
  PlayClick(game, 7, 5);
  EXPECT_EQ(game.currentPlayer, PlayerBlue);
  EXPECT_TRUE(game.IsGameOver());
  EXPECT_EQ(game.Winner(), PlayerBlue);
}

TEST(EndOfGame, TheTwelfthCaptureEndsTheGameAtOnce) {
  Game game;
  // After Blue's capture from (2,3) over (3,4) to (4,5), Blue still has men that can move and
  // Green keeps (6,1), so IsBlocked stays false and only the count reaching 12 can end the game.
  SetBoard(game, With(kEmptyBoard, {{2, 3, 'b'}, {3, 4, 'g'}, {0, 1, 'b'}, {6, 1, 'g'}}));
  game.blueCaptures = 11;
  game.greenCaptures = 4;
  EXPECT_FALSE(game.IsGameOver());
  PlayClick(game, 2, 3);
  PlayClick(game, 4, 5);
  EXPECT_EQ(game.blueCaptures, 12);
  EXPECT_FALSE(game.IsBlocked());
  EXPECT_TRUE(game.IsGameOver());
  EXPECT_EQ(game.Winner(), PlayerBlue);
}
}  // namespace
