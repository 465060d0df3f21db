// Selecting a man of the player to move. A click that selects nothing is left
// set, so that the frame can hand it to MovePiece as the target square.
#include "app/game.h"

void Game::SelectPiece() {
  int row = 0, col = 0;
  if (!CellAt(cursor, &row, &col)) return;

  for (auto& line : board) {
    for (int& cell : line) {
      if (cell == CellBlueSelected) cell = CellBlue;
      if (cell == CellGreenSelected) cell = CellGreen;
    }
  }

  const int cell = board[row][col];
  const bool own = (cell == CellBlue && currentPlayer == PlayerBlue) ||
                   (cell == CellGreen && currentPlayer == PlayerGreen);
  if (!own) return;
  board[row][col] = cell + 2;  // the selected code
  selectedRow = row;
  selectedCol = col;
  selectedPlayer = currentPlayer;
  clicked = 0;
}
