// Checks of a presented frame against the textures the game has loaded, so
// they hold whatever the pictures look like.
#pragma once

#include <cstdint>
#include <vector>

#include "app/game.h"

using Frame = std::vector<std::uint16_t>;

// How many pixels of `source` of `texture`, drawn at (x, y), the frame does not
// show; the texture's colour-key pixels are left out, and so is the pointer
// drawn at the game's stored cursor.
int Mismatches(const Frame& frame, const Game& game, IDirectDrawSurface7* texture, RECT source, int x, int y);

// The whole texture.
int Mismatches(const Frame& frame, const Game& game, IDirectDrawSurface7* texture, int x, int y);

// Whether a button or item drawn at (left, top) from `texture` (two images side
// by side) shows its highlighted image, or its normal one.
bool ShowsHighlighted(const Frame& frame, const Game& game, IDirectDrawSurface7* texture, int left, int top);
bool ShowsNormal(const Frame& frame, const Game& game, IDirectDrawSurface7* texture, int left, int top);
