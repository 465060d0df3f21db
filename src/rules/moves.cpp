// Moving the selected man to the clicked square: a step passes the turn, a
// capture removes the jumped man, counts it and keeps the turn.
#include "app/game.h"
#include "rules/move_rule.h"

void Game::MovePiece() {
  int row = 0, col = 0;
  if (!CellAt(cursor, &row, &col)) return;
  const int mover = selectedPlayer;
  // The frame only calls this with a selection in force, which always lies on
  // the board; a record in any other state must not write outside it.
  if (mover != PlayerBlue && mover != PlayerGreen) return;
  if (!OnBoard(selectedRow, selectedCol)) return;

  const MoveKind kind = ClassifyMove(board, mover, selectedRow, selectedCol, row, col);
  if (kind == MoveKind::None) return;

  board[selectedRow][selectedCol] = CellEmpty;
  if (kind == MoveKind::Capture) {
    board[(selectedRow + row) / 2][(selectedCol + col) / 2] = CellEmpty;
    ++(mover == PlayerBlue ? blueCaptures : greenCaptures);
  } else {
    currentPlayer = Opponent(mover);
  }
  board[row][col] = mover;  // a player's plain code is its number
  selectedPlayer = -1;
}
