// The men on the board: one 40 x 40 picture per occupied cell, centred in the
// 75-pixel squares of the board picture.
#include "app/game.h"

void Game::DrawPieces() {
  if (!backBuffer || !texPieces) return;
  for (int row = 0; row < BoardSize; ++row) {
    for (int col = 0; col < BoardSize; ++col) {
      const int code = board[row][col];
      if (code < CellBlue || code > CellGreenSelected) continue;
      backBuffer->BltFast(static_cast<DWORD>(117 + 75 * col), static_cast<DWORD>(17 + 75 * row), texPieces,
                          &pieceRects[code - 1], DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
    }
  }
}
