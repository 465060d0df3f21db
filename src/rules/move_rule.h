// The one rule of movement that both MovePiece and IsBlocked apply, so that a
// man counts as able to move exactly when a click could move it.
#pragma once

#include "app/game.h"

enum class MoveKind { None, Step, Capture };

inline bool OnBoard(int row, int col) { return row >= 0 && row < BoardSize && col >= 0 && col < BoardSize; }

// Blue moves down the screen, Green up.
inline int ForwardStep(int player) { return player == PlayerBlue ? 1 : -1; }
inline int Opponent(int player) { return player == PlayerBlue ? PlayerGreen : PlayerBlue; }

// What moving the mover's man from one square to another would be. Both squares
// must be on the board; the origin itself is not examined.
MoveKind ClassifyMove(const int (&board)[BoardSize][BoardSize], int mover, int fromRow, int fromCol, int toRow,
                      int toCol);
