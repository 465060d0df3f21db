// The two kinds of blit every screen makes onto the back buffer: opaque, and
// keyed (the texture's pure-green pixels left out).
#pragma once

#include "app/game.h"

constexpr DWORD kBlitOpaque = DDBLTFAST_WAIT;
constexpr DWORD kBlitKeyed = DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT;

// A whole texture, or `source` of it, with its top-left corner at (x, y).
void DrawOpaque(Game& game, IDirectDrawSurface7* texture, int x, int y);
void DrawKeyed(Game& game, IDirectDrawSurface7* texture, int x, int y, RECT* source = nullptr);

// Flips the finished back buffer to the screen.
void ShowFrame(Game& game);
