/*
 * Checks DrawPieces on the fixture's display, against a pieces picture of four 40 × 40 discs, one
 * per quarter, keyed by pure green. Each man must be copied from the quarter of its cell code to
 * ManTopLeft of its cell. The two corner cells must land at fixed screen spots. Empty and
 * out-of-range codes must draw nothing. The background 0x0001 is none of the disc colours, so
 * every pixel a blit writes is told apart from the untouched screen.
 */
#include <gtest/gtest.h>

#include <climits>

#include "rules/board_layout.h"
#include "support/gfx_fixture.h"

namespace {

constexpr std::uint16_t kBackground = 0x0001;
// The green man's colour 0x07E1 is one bit from this key, so only an exact key match keeps it
// visible.
constexpr std::uint16_t kKey = 0x07E0;
// One colour per cell code 1..4, in the layout of the pieces picture.
constexpr std::uint16_t kManColor[5] = {0, 0x001F, 0x07E1, 0xF800, 0xFFFF};

class BoardViewTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    // A disc in each 40 x 40 quarter, pure green around it.
    game.texPieces = Texture(80, 80, [](int x, int y) -> std::uint16_t {
      const int dx = x % 40 - 20, dy = y % 40 - 20;
      // A disc of radius 20 about the quarter's centre; the pixels outside it are the key.
      if (dx * dx + dy * dy > 400) return kKey;
      // The quarter picks the colour: code 1 is top-left, 2 top-right, 3 bottom-left and 4
      // bottom-right. For example, (50, 10) gives 1 + 1 + 0 = 2, so kManColor[2].
      return kManColor[1 + (x >= 40) + 2 * (y >= 40)];
    });
    Key(game.texPieces, kKey);
    FillBackBuffer(kBackground);
  }
};

}  // namespace

TEST_F(BoardViewTest, MenAreDrawnAtTheirCellsWithTheirPictures) {
  game.board[0][0] = CellBlue;
  game.board[7][7] = CellGreen;
  game.board[2][5] = CellBlueSelected;
  game.board[6][1] = CellGreenSelected;
  game.DrawPieces();
  struct Man {
    int row, col, code;
  } men[] = {{0, 0, 1}, {7, 7, 2}, {2, 5, 3}, {6, 1, 4}};
  // The whole screen's drawn pixels are counted so that, set against the four discs' total below,
  // nothing may be drawn outside the men's squares.
  int drawn = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) drawn += game.backBuffer->PixelAt(x, y) != kBackground;
  }
  int expected = 0;
  for (const Man& m : men) {
    const POINT corner = ManTopLeft(m.row, m.col);
    const int left = corner.x, top = corner.y;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        const int dx = x - 20, dy = y - 20;
        const bool disc = dx * dx + dy * dy <= 400;
        expected += disc;
        ASSERT_EQ(game.backBuffer->PixelAt(left + x, top + y), disc ? kManColor[m.code] : kBackground)
            << "man at " << m.row << "," << m.col << " pixel " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(drawn, expected);
  // One blit per man, so the four men are not drawn by a single wider copy.
  EXPECT_EQ(host.Operations("BltFast").size(), 4u);
}

TEST_F(BoardViewTest, TheCornerMenLieAtTheirDocumentedPositions) {
  game.board[0][0] = CellBlue;
  game.board[7][7] = CellBlue;
  host.ClearTrace();
  game.DrawPieces();
  // The points are centre pixels: 117 + 20, 17 + 20 for cell 0,0 and 642 + 20, 542 + 20 for cell
  // 7,7. The difference of 525 over 7 cells is a pitch of 75.
  EXPECT_EQ(game.backBuffer->PixelAt(117 + 20, 17 + 20), kManColor[1]);
  EXPECT_EQ(game.backBuffer->PixelAt(642 + 20, 542 + 20), kManColor[1]);
  // y = 582 is the first row below the 40-pixel square of cell 7,7, so it must stay background.
  EXPECT_EQ(game.backBuffer->PixelAt(642 + 20, 542 + 40), kBackground);
}

TEST_F(BoardViewTest, EmptyCellsAndUnknownCodesDrawNothing) {
  // The seven codes repeat over all 64 cells (i % 7), so each lands on several rows and columns.
  // Out-of-range codes, including INT_MIN and INT_MAX, must pick no picture and make no blit.
  const int codes[] = {CellEmpty, 5, -1, 6, 100, INT_MIN, INT_MAX};
  for (int i = 0; i < 64; ++i) game.board[i / 8][i % 8] = codes[i % 7];
  host.ClearTrace();
  game.DrawPieces();
  EXPECT_TRUE(host.Operations("BltFast").empty());
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) ASSERT_EQ(game.backBuffer->PixelAt(x, y), kBackground);
  }
}
