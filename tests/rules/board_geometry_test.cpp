/*
 * Checks that Game::CellAt maps a screen point to a board row from its y and a column from its x.
 * It is tried on fixed points on cells, lines, edges and far outside, and on every cell's
 * CellCentre.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "app/game.h"
#include "rules/board_layout.h"

namespace {
// A row below 0 means the point must hit no cell; col is then unused.
struct HitCase {
  POINT point;
  int row;  // -1: no cell
  int col;
};

// Cells are 75 pixels square from x 100 and y 0; the lines between them, and
// the board's edges, belong to no cell.
const HitCase kHits[] = {
    {{101, 1}, 0, 0},     {{174, 74}, 0, 0},   {{176, 76}, 1, 1},   {{699, 599}, 7, 7},
    {{100, 40}, -1, -1},  {{175, 40}, -1, -1}, {{140, 75}, -1, -1}, {{700, 300}, -1, -1},
    {{50, 300}, -1, -1},  {{750, 300}, -1, -1}, {{140, 0}, -1, -1},  {{140, 600}, -1, -1},
    {{101, 599}, 7, 0},   {{699, 1}, 0, 7},    {{626, 524}, 6, 7},  {{625, 300}, -1, -1},
    {{140, -5}, -1, -1},  {{-300, -300}, -1, -1}, {{400, 9999}, -1, -1},
    {{INT32_MIN, INT32_MIN}, -1, -1}, {{INT32_MAX, INT32_MAX}, -1, -1},
};

// For example, (626, 524) is 526 and 524 pixels from the board's corner: 7 cells plus 1 across and
// 6 cells plus 74 down, so row 6 and column 7; (625, 300) falls exactly on a line.
TEST(CellAt, MapsPixelsToCellsWithStrictBounds) {
  const Game game;
  for (const HitCase& hit : kHits) {
    // The 99 sentinels show that a miss leaves both outputs untouched.
    int row = 99, col = 99;
    const bool found = game.CellAt(hit.point, &row, &col);
    SCOPED_TRACE(testing::Message() << "(" << hit.point.x << ", " << hit.point.y << ")");
    if (hit.row < 0) {
      EXPECT_FALSE(found);
      EXPECT_EQ(row, 99);
      EXPECT_EQ(col, 99);
    } else {
      EXPECT_TRUE(found);
      EXPECT_EQ(row, hit.row);
      EXPECT_EQ(col, hit.col);
    }
  }
}

TEST(CellAt, EveryCellIsHitAtItsCentre) {
  const Game game;
  for (int r = 0; r < BoardSize; ++r) {
    for (int c = 0; c < BoardSize; ++c) {
      int row = -1, col = -1;
      ASSERT_TRUE(game.CellAt(CellCentre(r, c), &row, &col));
      EXPECT_EQ(row, r);
      EXPECT_EQ(col, c);
    }
  }
}
}  // namespace
