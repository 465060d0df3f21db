// Boards in tests, drawn as 8 strings of 8 characters, row 0 first:
// '.' empty, 'b' and 'g' plain men, 'B' and 'G' selected men, 'x' the value 7
// (a square nobody owns). A picture of a board shows any other value as '?'.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "app/game.h"
#include "rules/board_layout.h"

using BoardPicture = std::vector<std::string>;

void SetBoard(Game& game, const BoardPicture& rows);
BoardPicture PictureOf(const Game& game);

// A copy of a picture with some squares changed.
struct Square {
  int row;
  int col;
  char code;
};
BoardPicture With(BoardPicture rows, std::initializer_list<Square> squares);

inline const BoardPicture kEmptyBoard(BoardSize, std::string(BoardSize, '.'));

// One click during play, handled as the frame handles it: the selection first,
// then a move if the click is still pending and a man is selected.
void PlayClick(Game& game, POINT point);
inline void PlayClick(Game& game, int row, int col) { PlayClick(game, CellCentre(row, col)); }
