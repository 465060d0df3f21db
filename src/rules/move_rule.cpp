#include "rules/move_rule.h"

MoveKind ClassifyMove(const int (&board)[BoardSize][BoardSize], int mover, int fromRow, int fromCol, int toRow,
                      int toCol) {
  if (board[toRow][toCol] != CellEmpty) return MoveKind::None;
  const int forward = ForwardStep(mover);
  const int rows = toRow - fromRow;
  const int cols = toCol - fromCol;
  if (rows == forward && (cols == 1 || cols == -1)) return MoveKind::Step;
  // Only the opponent's plain code is a man that can be jumped; any other value
  // in between (a value from the level file, say) blocks the jump.
  if (rows == 2 * forward && (cols == 2 || cols == -2) &&
      board[fromRow + forward][fromCol + cols / 2] == Opponent(mover)) {
    return MoveKind::Capture;
  }
  return MoveKind::None;
}
