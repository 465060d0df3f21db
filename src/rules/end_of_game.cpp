// When the game is over and who has won.
#include "app/game.h"
#include "rules/move_rule.h"

namespace {
constexpr int CapturesToWin = 12;
}  // namespace

bool Game::IsBlocked() const {
  const int me = currentPlayer;
  const int meSelected = me == PlayerBlue ? CellBlueSelected : CellGreenSelected;
  const int forward = ForwardStep(me);
  for (int row = 0; row < BoardSize; ++row) {
    for (int col = 0; col < BoardSize; ++col) {
      // The player to move may have a man selected while this runs.
      if (board[row][col] != me && board[row][col] != meSelected) continue;
      for (int rows : {forward, 2 * forward}) {
        for (int side : {1, -1}) {
          const int toRow = row + rows;
          const int toCol = col + side * (rows == forward ? 1 : 2);
          if (OnBoard(toRow, toCol) && ClassifyMove(board, me, row, col, toRow, toCol) != MoveKind::None) {
            return false;
          }
        }
      }
    }
  }
  return true;
}

bool Game::IsGameOver() const {
  return greenCaptures == CapturesToWin || blueCaptures == CapturesToWin || IsBlocked();
}

int Game::Winner() const {
  if (blueCaptures > greenCaptures) return PlayerBlue;
  if (greenCaptures > blueCaptures) return PlayerGreen;
  return 0;
}
