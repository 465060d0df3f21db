// Where the board lies on the 800 x 600 screen: its picture, its 8 x 8 cells
// and the men in them. Clicks are read, and men drawn, by these numbers; the
// data tools keep a copy in tools/datagen/layout.py, which a test compares.
#pragma once

#include "platform/win32.h"

// The cells: 75 pixels square from (100, 0), so the board spans x 100..700.
constexpr int BoardLeft = 100;
constexpr int BoardTop = 0;
constexpr int BoardCellSize = 75;

// The board picture has a 5-pixel frame left of the cells.
constexpr int BoardPictureLeft = 95;
constexpr int BoardPictureTop = 0;

// A man's 40 x 40 picture sits this far in from its cell's top-left corner.
constexpr int ManInset = 17;

constexpr POINT CellTopLeft(int row, int col) {
  return POINT{BoardLeft + BoardCellSize * col, BoardTop + BoardCellSize * row};
}

constexpr POINT CellCentre(int row, int col) {
  const POINT corner = CellTopLeft(row, col);
  return POINT{corner.x + BoardCellSize / 2, corner.y + BoardCellSize / 2};
}

constexpr POINT ManTopLeft(int row, int col) {
  const POINT corner = CellTopLeft(row, col);
  return POINT{corner.x + ManInset, corner.y + ManInset};
}
