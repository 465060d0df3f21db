// The men on the board: one 40 x 40 picture per occupied cell, centred in its
// cell of the board picture.
#include "app/game.h"
#include "rules/board_layout.h"

void Game::DrawPieces() {
  if (!backBuffer || !texPieces) return;
  for (int row = 0; row < BoardSize; ++row) {
    for (int col = 0; col < BoardSize; ++col) {
      const int code = board[row][col];
      if (code < CellBlue || code > CellGreenSelected) continue;
      const POINT at = ManTopLeft(row, col);
      backBuffer->BltFast(static_cast<DWORD>(at.x), static_cast<DWORD>(at.y), texPieces, &pieceRects[code - 1],
                          DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
    }
  }
}
