/*
 * Turns boards to and from pictures: SetBoard checks the picture's shape and stores each square's
 * code, PictureOf reads the codes back into characters, With edits a copy, and PlayClick passes
 * one click through the game's selection and then its move.
 */
#include "support/board_picture.h"

#include <stdexcept>
#include <string_view>

namespace {
// A square's code is its index in this string: '.' is 0, 'b' 1, 'g' 2, 'B' 3 and 'G' 4.
constexpr std::string_view Codes = ".bgBG";
constexpr int Unowned = 7;
}  // namespace

void SetBoard(Game& game, const BoardPicture& rows) {
  if (rows.size() != BoardSize) throw std::invalid_argument("a board picture has 8 rows");
  for (int r = 0; r < BoardSize; ++r) {
    if (rows[r].size() != BoardSize) throw std::invalid_argument("a board row has 8 squares: " + rows[r]);
    for (int c = 0; c < BoardSize; ++c) {
      const char ch = rows[r][c];
      const size_t code = Codes.find(ch);
      // 'x' is not in Codes, so find gives npos for it; it is tested first and stored as 7.
      if (ch == 'x') {
        game.board[r][c] = Unowned;
      } else if (code != std::string_view::npos) {
        game.board[r][c] = static_cast<int>(code);
      } else {
        throw std::invalid_argument(std::string("unknown square: ") + ch);
      }
    }
  }
}

BoardPicture PictureOf(const Game& game) {
  BoardPicture rows;
  for (const auto& line : game.board) {
    std::string row;
    for (int cell : line) {
      if (cell >= 0 && cell < static_cast<int>(Codes.size())) {
        row += Codes[cell];
      } else {
        row += cell == Unowned ? 'x' : '?';
      }
    }
    rows.push_back(row);
  }
  return rows;
}

BoardPicture With(BoardPicture rows, std::initializer_list<Square> squares) {
  // at throws std::out_of_range for a row or column off the picture, so a bad square fails the
  // test.
  for (const Square& s : squares) rows.at(s.row).at(s.col) = s.code;
  return rows;
}

void PlayClick(Game& game, POINT point) {
  game.cursor = point;
  game.clicked = 1;
  game.SelectPiece();
  if (game.clicked && game.selectedPlayer != -1) game.MovePiece();
  game.clicked = 0;
}
