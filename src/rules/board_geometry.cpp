// Which board cell a screen pixel falls in. The boundary lines between cells,
// and the board's outer edges, belong to no cell.
#include "app/game.h"
#include "rules/board_layout.h"

namespace {
// The cell index along one axis, or -1 for a pixel off the board or on a line.
int CellIndex(LONG pixel, int origin) {
  if (pixel <= origin || pixel >= origin + BoardSize * BoardCellSize) return -1;
  const int offset = pixel - origin;
  if (offset % BoardCellSize == 0) return -1;
  return offset / BoardCellSize;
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
