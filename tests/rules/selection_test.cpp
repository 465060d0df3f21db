/*
 * Checks Game::SelectPiece, the first half of a click, which picks or keeps the current player's
 * man under the cursor and says through `clicked` whether the click is left for MovePiece. Each
 * case sets a board, a prior selection and a click point, calls SelectPiece once, and compares the
 * board picture, the selection and the flag.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "support/board_picture.h"

namespace {
// The opening position: Blue on dark squares of rows 0 to 2, Green on rows 5 to 7.
const BoardPicture kOpening = {
    ".b.b.b.b",  //
    "b.b.b.b.",  //
    ".b.b.b.b",  //
    "........",  //
    "........",  //
    "g.g.g.g.",  //
    ".g.g.g.g",  //
    "g.g.g.g.",
};

struct Selection {
  int row;
  int col;
  int player;
};
// -1 in all three fields is what NewGame leaves, and what these cases treat as no selection.
constexpr Selection kNone{-1, -1, -1};

struct SelectCase {
  const char* name;
  BoardPicture start;
  int toMove;
  Selection before;
  POINT click;
  BoardPicture after;
  Selection selection;
  bool stillClicked;  // the click is left for MovePiece
};

TEST(SelectPiece, Cases) {
  const BoardPicture blueAt21 = With(kOpening, {{2, 1, 'B'}});
  // A click on an own man moves the highlight to it and clears `clicked`; a click on any other
  // cell removes every highlight, level-file ones included, keeps the selection fields and leaves
  // `clicked` at 1; a click outside the board or on a cell line changes nothing.
  const SelectCase cases[] = {
      {"own man is selected", kOpening, PlayerBlue, kNone, CellCentre(2, 1), blueAt21, {2, 1, PlayerBlue}, false},
      {"another own man takes the selection", blueAt21, PlayerBlue, {2, 1, PlayerBlue}, CellCentre(2, 3),
       With(kOpening, {{2, 3, 'B'}}), {2, 3, PlayerBlue}, false},
      {"the selected man stays selected", blueAt21, PlayerBlue, {2, 1, PlayerBlue}, CellCentre(2, 1), blueAt21,
       {2, 1, PlayerBlue}, false},
      {"a man without a move can be selected", kOpening, PlayerBlue, kNone, CellCentre(0, 1),
       With(kOpening, {{0, 1, 'B'}}), {0, 1, PlayerBlue}, false},
      {"opponent's man: highlight gone, selection kept", blueAt21, PlayerBlue, {2, 1, PlayerBlue}, CellCentre(5, 2),
       kOpening, {2, 1, PlayerBlue}, true},
      {"empty square: highlight gone, selection kept", blueAt21, PlayerBlue, {2, 1, PlayerBlue}, CellCentre(3, 2),
       kOpening, {2, 1, PlayerBlue}, true},
      {"outside the board: nothing changes", blueAt21, PlayerBlue, {2, 1, PlayerBlue}, POINT{50, 300}, blueAt21,
       {2, 1, PlayerBlue}, true},
      {"on a line between cells: nothing changes", blueAt21, PlayerBlue, {2, 1, PlayerBlue}, POINT{175, 160},
       blueAt21, {2, 1, PlayerBlue}, true},
      {"no selection, empty square: nothing changes", kOpening, PlayerBlue, kNone, CellCentre(4, 4), kOpening, kNone,
       true},
      {"Green selects its own man", kOpening, PlayerGreen, kNone, CellCentre(5, 2), With(kOpening, {{5, 2, 'G'}}),
       {5, 2, PlayerGreen}, false},
      {"Green cannot select a Blue man", kOpening, PlayerGreen, kNone, CellCentre(2, 1), kOpening, kNone, true},
      {"Blue cannot select a Green man", kOpening, PlayerBlue, kNone, CellCentre(5, 0), kOpening, kNone, true},
      {"a square nobody owns cannot be selected", With(kOpening, {{3, 2, 'x'}}), PlayerBlue, kNone, CellCentre(3, 2),
       With(kOpening, {{3, 2, 'x'}}), kNone, true},
      {"highlights from the level file go at the first click on the board",
       With(kOpening, {{0, 1, 'B'}, {7, 0, 'G'}}), PlayerBlue, kNone, CellCentre(4, 4), kOpening, kNone, true},
      {"a highlighted man from the level file is selected like a plain one", With(kOpening, {{2, 1, 'B'}}),
       PlayerBlue, kNone, CellCentre(2, 1), blueAt21, {2, 1, PlayerBlue}, false},
  };
  for (const SelectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    SetBoard(game, c.start);
    game.currentPlayer = c.toMove;
    game.selectedRow = c.before.row;
    game.selectedCol = c.before.col;
    game.selectedPlayer = c.before.player;
    game.cursor = c.click;
    // Each case starts with a click pending.
    game.clicked = 1;

    game.SelectPiece();

    EXPECT_EQ(PictureOf(game), c.after);
    EXPECT_EQ(game.selectedRow, c.selection.row);
    EXPECT_EQ(game.selectedCol, c.selection.col);
    EXPECT_EQ(game.selectedPlayer, c.selection.player);
    EXPECT_EQ(game.clicked, c.stillClicked ? 1 : 0);
    EXPECT_EQ(game.currentPlayer, c.toMove);
  }
}

TEST(SelectPiece, SelectingIsNotAlsoAMove) {
  Game game;
  SetBoard(game, kOpening);
  // PlayClick runs the whole click, so this checks that once SelectPiece takes the click, no move
  // follows.
  PlayClick(game, 2, 1);
  EXPECT_EQ(PictureOf(game), With(kOpening, {{2, 1, 'B'}}));
  EXPECT_EQ(game.currentPlayer, PlayerBlue);
  EXPECT_EQ(game.selectedPlayer, PlayerBlue);
}
}  // namespace
