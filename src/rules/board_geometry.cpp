// Which board cell a screen pixel falls in. Cells are 75 pixels square, the
// board spans x 100..700 and y 0..600, and the boundary lines between cells
// belong to no cell.
#include "app/game.h"

namespace {
constexpr int CellSize = 75;
constexpr int BoardLeft = 100;
constexpr int BoardTop = 0;

// The cell index along one axis, or -1 for a pixel off the board or on a line.
int CellIndex(LONG pixel, int origin) {
  if (pixel <= origin || pixel >= origin + BoardSize * CellSize) return -1;
  const int offset = pixel - origin;
  if (offset % CellSize == 0) return -1;
  return offset / CellSize;
}
}  // namespace

bool Game::CellAt(POINT point, int* row, int* col) const {
  const int r = CellIndex(point.y, BoardTop);
  const int c = CellIndex(point.x, BoardLeft);
  if (r < 0 || c < 0) return false;
  *row = r;
  *col = c;
  return true;
}
