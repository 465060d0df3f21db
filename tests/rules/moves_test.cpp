/*
 * Checks Game::MovePiece, which carries out a move once a man is selected and a click lands on a
 * target cell. The MovePiece fixture sets the board, the selection, the click point and capture
 * counts of 5 and 6 before one call. Accepted cases compare the board, turn, counts and selection
 * afterwards, and refused ones require that nothing at all changed. The Play tests then drive
 * whole clicks through PlayClick, selection and move together.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "support/board_picture.h"

namespace {
// A selected man on an otherwise given board, and a click on a target square.
// The selected man stands in its plain code, as SelectPiece leaves it when the
// click goes on to MovePiece.
struct MoveCase {
  const char* name;
  BoardPicture start;
  int mover;
  int fromRow, fromCol;
  int toRow, toCol;
};

// An accepted move, with the board, the player to move and both capture counts expected after it.
struct AcceptedCase {
  MoveCase move;
  BoardPicture after;
  int toMove;
  int blueCaptures, greenCaptures;
};

const BoardPicture kBlue23 = With(kEmptyBoard, {{2, 3, 'b'}});
const BoardPicture kGreen52 = With(kEmptyBoard, {{5, 2, 'g'}});

// Counts start at 5 (Blue) and 6 (Green), so a change shows which one moved.
const AcceptedCase kAccepted[] = {
    {{"Blue steps right", kBlue23, PlayerBlue, 2, 3, 3, 4}, With(kEmptyBoard, {{3, 4, 'b'}}), PlayerGreen, 5, 6},
    {{"Blue steps left", kBlue23, PlayerBlue, 2, 3, 3, 2}, With(kEmptyBoard, {{3, 2, 'b'}}), PlayerGreen, 5, 6},
    {{"Blue captures right", With(kBlue23, {{3, 4, 'g'}}), PlayerBlue, 2, 3, 4, 5},
     With(kEmptyBoard, {{4, 5, 'b'}}), PlayerBlue, 6, 6},
    {{"Blue captures left", With(kBlue23, {{3, 2, 'g'}}), PlayerBlue, 2, 3, 4, 1},
     With(kEmptyBoard, {{4, 1, 'b'}}), PlayerBlue, 6, 6},
    {{"Green steps right", kGreen52, PlayerGreen, 5, 2, 4, 3}, With(kEmptyBoard, {{4, 3, 'g'}}), PlayerBlue, 5, 6},
    {{"Green steps left", kGreen52, PlayerGreen, 5, 2, 4, 1}, With(kEmptyBoard, {{4, 1, 'g'}}), PlayerBlue, 5, 6},
    {{"Green captures right", With(kGreen52, {{4, 3, 'b'}}), PlayerGreen, 5, 2, 3, 4},
     With(kEmptyBoard, {{3, 4, 'g'}}), PlayerGreen, 5, 7},
    {{"Green captures left", With(kGreen52, {{4, 1, 'b'}}), PlayerGreen, 5, 2, 3, 0},
     With(kEmptyBoard, {{3, 0, 'g'}}), PlayerGreen, 5, 7},
    {{"a step while a capture is open", With(kBlue23, {{3, 4, 'g'}}), PlayerBlue, 2, 3, 3, 2},
     With(kEmptyBoard, {{3, 2, 'b'}, {3, 4, 'g'}}), PlayerGreen, 5, 6},
    {{"a capture leaves the other men alone", With(kBlue23, {{3, 2, 'g'}, {3, 4, 'g'}, {0, 0, 'b'}}), PlayerBlue, 2,
      3, 4, 5},
     With(kEmptyBoard, {{3, 2, 'g'}, {4, 5, 'b'}, {0, 0, 'b'}}), PlayerBlue, 6, 6},
    {{"a man reaching the far row stays a man", With(kEmptyBoard, {{6, 0, 'b'}}), PlayerBlue, 6, 0, 7, 1},
     With(kEmptyBoard, {{7, 1, 'b'}}), PlayerGreen, 5, 6},
};

// Each refused move must leave board, turn, selection and counts as they were; the list covers
// backward, straight and overlong moves, jumps over anything but a plain opponent's man, and men
// standing on their far row.
const MoveCase kRefused[] = {
    {"Blue backward right", kBlue23, PlayerBlue, 2, 3, 1, 4},
    {"Blue backward left", kBlue23, PlayerBlue, 2, 3, 1, 2},
    {"Green backward right", kGreen52, PlayerGreen, 5, 2, 6, 3},
    {"Green backward left", kGreen52, PlayerGreen, 5, 2, 6, 1},
    {"straight ahead", kBlue23, PlayerBlue, 2, 3, 3, 3},
    {"two straight ahead", kBlue23, PlayerBlue, 2, 3, 4, 3},
    {"sideways", kBlue23, PlayerBlue, 2, 3, 2, 5},
    {"onto its own square", kBlue23, PlayerBlue, 2, 3, 2, 3},
    {"three squares diagonally", kBlue23, PlayerBlue, 2, 3, 5, 6},
    {"a knight's move", kBlue23, PlayerBlue, 2, 3, 4, 4},
    {"a jump over an empty square", kBlue23, PlayerBlue, 2, 3, 4, 5},
    {"a jump over its own man", With(kBlue23, {{3, 4, 'b'}}), PlayerBlue, 2, 3, 4, 5},
    {"a jump over a highlighted opponent", With(kBlue23, {{3, 4, 'G'}}), PlayerBlue, 2, 3, 4, 5},
    {"a jump over a square nobody owns", With(kBlue23, {{3, 4, 'x'}}), PlayerBlue, 2, 3, 4, 5},
    {"a Green jump over its own man", With(kGreen52, {{4, 3, 'g'}}), PlayerGreen, 5, 2, 3, 4},
    {"a jump onto an occupied square", With(kBlue23, {{3, 4, 'g'}, {4, 5, 'g'}}), PlayerBlue, 2, 3, 4, 5},
    {"a step onto an opponent's man", With(kBlue23, {{3, 4, 'g'}}), PlayerBlue, 2, 3, 3, 4},
    {"a step onto a square nobody owns", With(kBlue23, {{3, 4, 'x'}}), PlayerBlue, 2, 3, 3, 4},
    {"a Blue man on the far row", With(kEmptyBoard, {{7, 2, 'b'}}), PlayerBlue, 7, 2, 6, 3},
    {"a Green man on the far row", With(kEmptyBoard, {{0, 3, 'g'}}), PlayerGreen, 0, 3, 1, 2},
};

class MovePiece : public testing::Test {
 protected:
  // The mover is both to play and selected, and the counts are set to 5 and 6, so a step leaves
  // both as they were while a capture raises exactly one.
  void Run(const MoveCase& c, POINT click) {
    SetBoard(game, c.start);
    game.currentPlayer = c.mover;
    game.selectedPlayer = c.mover;
    game.selectedRow = c.fromRow;
    game.selectedCol = c.fromCol;
    game.blueCaptures = 5;
    game.greenCaptures = 6;
    // The click is a point, not a cell; MovePiece works out the target cell from it.
    game.cursor = click;
    game.MovePiece();
  }

  void ExpectUnchanged(const MoveCase& c) {
    EXPECT_EQ(PictureOf(game), c.start);
    EXPECT_EQ(game.currentPlayer, c.mover);
    EXPECT_EQ(game.selectedPlayer, c.mover);
    EXPECT_EQ(game.selectedRow, c.fromRow);
    EXPECT_EQ(game.selectedCol, c.fromCol);
    EXPECT_EQ(game.blueCaptures, 5);
    EXPECT_EQ(game.greenCaptures, 6);
  }

  Game game;
};

TEST_F(MovePiece, AcceptedMoves) {
  for (const AcceptedCase& c : kAccepted) {
    SCOPED_TRACE(c.move.name);
    // From kAccepted, a step passes the turn, while a capture keeps the same player to move,
    // removes the jumped man and adds one to the capturer's count, e.g. Blue's capture from (2,3)
    // over (3,4) to (4,5) turns 5 to 6 into 6 to 6.
    Run(c.move, CellCentre(c.move.toRow, c.move.toCol));
    EXPECT_EQ(PictureOf(game), c.after);
    EXPECT_EQ(game.currentPlayer, c.toMove);
    EXPECT_EQ(game.selectedPlayer, -1);
    EXPECT_EQ(game.selectedRow, c.move.fromRow);  // kept; only selectedPlayer says there is no selection
    EXPECT_EQ(game.selectedCol, c.move.fromCol);
    EXPECT_EQ(game.blueCaptures, c.blueCaptures);
    EXPECT_EQ(game.greenCaptures, c.greenCaptures);
  }
}

TEST_F(MovePiece, RefusedMovesChangeNothing) {
  for (const MoveCase& c : kRefused) {
    SCOPED_TRACE(c.name);
    Run(c, CellCentre(c.toRow, c.toCol));
    ExpectUnchanged(c);
  }
}

TEST_F(MovePiece, ClicksThatHitNoCellChangeNothing) {
  const MoveCase step = kAccepted[0].move;
  // Each of these points falls outside every cell, (-1, -1) included, so MovePiece finds no target
  // and must change nothing.
  for (POINT click : {POINT{175, 225}, POINT{400, 225}, POINT{50, 260}, POINT{750, 260}, POINT{-1, -1}}) {
    SCOPED_TRACE(testing::Message() << "(" << click.x << ", " << click.y << ")");
    Run(step, click);
    ExpectUnchanged(step);
  }
}

TEST_F(MovePiece, NoSelectionMovesNothing) {
  SetBoard(game, kBlue23);
  // No selection is set, so this relies on a fresh Game having none; (3,4) would be a legal step
  // for the man at (2,3), so only the missing selection refuses it.
  game.cursor = CellCentre(3, 4);
  game.MovePiece();
  EXPECT_EQ(PictureOf(game), kBlue23);
  EXPECT_EQ(game.currentPlayer, PlayerBlue);
}

// Whole clicks, selection and move together, as the frame handles them.
TEST(Play, RefusedTargetDropsTheHighlightButKeepsTheSelection) {
  Game game;
  SetBoard(game, kBlue23);
  PlayClick(game, 2, 3);
  // (4,3), two squares straight ahead, is no move: the highlight goes but selectedPlayer stays
  // Blue, so the next click on (3,4) still moves the man from (2,3).
  PlayClick(game, 4, 3);
  EXPECT_EQ(PictureOf(game), kBlue23);
  EXPECT_EQ(game.selectedPlayer, PlayerBlue);
  PlayClick(game, 3, 4);
  EXPECT_EQ(PictureOf(game), With(kEmptyBoard, {{3, 4, 'b'}}));
  EXPECT_EQ(game.currentPlayer, PlayerGreen);
}

TEST(Play, BoundaryClickKeepsTheHighlight) {
  Game game;
  SetBoard(game, kBlue23);
  PlayClick(game, 2, 3);
  PlayClick(game, POINT{400, 225});  // the line between rows 2 and 3
  // A click on a cell line changes nothing, so the man keeps its upper-case highlighted form.
  EXPECT_EQ(PictureOf(game), With(kEmptyBoard, {{2, 3, 'B'}}));
  EXPECT_EQ(game.selectedPlayer, PlayerBlue);
}

TEST(Play, ClickOnOwnManAheadSelectsIt) {
  Game game;
  SetBoard(game, With(kBlue23, {{3, 4, 'b'}}));
  PlayClick(game, 2, 3);
  // (3,4) holds Blue's own man, so the click selects it instead of trying a move, and the turn
  // stays with Blue.
  PlayClick(game, 3, 4);
  EXPECT_EQ(PictureOf(game), With(kBlue23, {{3, 4, 'B'}}));
  EXPECT_EQ(game.selectedRow, 3);
  EXPECT_EQ(game.selectedCol, 4);
  EXPECT_EQ(game.currentPlayer, PlayerBlue);
}

TEST(Play, AfterACaptureAnyManMayMoveThenTheTurnPasses) {
  Game game;
  // Blue first captures from (2,3) over (3,4), which leaves Blue to move; the next step uses
  // another man, (0,1) to (1,0), after which the turn passes and the selection is cleared.
  SetBoard(game, With(kBlue23, {{3, 4, 'g'}, {0, 1, 'b'}, {6, 1, 'g'}}));
  PlayClick(game, 2, 3);
  PlayClick(game, 4, 5);
  EXPECT_EQ(game.blueCaptures, 1);
  EXPECT_EQ(game.currentPlayer, PlayerBlue);
  PlayClick(game, 0, 1);
  PlayClick(game, 1, 0);
  EXPECT_EQ(PictureOf(game), With(kEmptyBoard, {{1, 0, 'b'}, {4, 5, 'b'}, {6, 1, 'g'}}));
  EXPECT_EQ(game.currentPlayer, PlayerGreen);
  EXPECT_EQ(game.selectedPlayer, -1);
}
}  // namespace
