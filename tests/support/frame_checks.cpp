/*
 * Compares texture pixels with where they should land in a presented 800 x 600 frame, skipping
 * colour-key pixels and the pointer's area; a texture of two side-by-side images counts as showing
 * one image when that half matches in full and the other half does not.
 */
#include "support/frame_checks.h"

namespace {
bool UnderPointer(const Game& game, int x, int y) {
  // The pointer covers 38 x 27 pixels, with its top-left corner at the stored cursor.
  return game.cursor.x <= x && x < game.cursor.x + 38 && game.cursor.y <= y && y < game.cursor.y + 27;
}

RECT Half(IDirectDrawSurface7* texture, bool right) {
  // w is half the width rounded down; a 100-wide texture gives the halves 0..50 and 50..100.
  const int w = texture->Width() / 2;
  return right ? RECT{w, 0, 2 * w, texture->Height()} : RECT{0, 0, w, texture->Height()};
}
}  // namespace

int Mismatches(const Frame& frame, const Game& game, IDirectDrawSurface7* texture, RECT source, int x, int y) {
  // -1 marks a missing texture or a frame that is not 800 x 600, and -1 never equals 0, so the
  // Shows checks fail.
  if (!texture || frame.size() != 800u * 600u) return -1;
  int count = 0;
  for (int sy = source.top; sy < source.bottom; ++sy) {
    for (int sx = source.left; sx < source.right; ++sx) {
      const std::uint16_t pixel = texture->PixelAt(sx, sy);
      if (texture->HasColorKey() && pixel == texture->ColorKey()) continue;
      const int fx = x + sx - source.left;
      const int fy = y + sy - source.top;
      if (UnderPointer(game, fx, fy)) continue;
      if (frame[static_cast<size_t>(fy) * 800 + fx] != pixel) ++count;
    }
  }
  return count;
}

int Mismatches(const Frame& frame, const Game& game, IDirectDrawSurface7* texture, int x, int y) {
  if (!texture) return -1;
  return Mismatches(frame, game, texture, RECT{0, 0, texture->Width(), texture->Height()}, x, y);
}

bool ShowsHighlighted(const Frame& frame, const Game& game, IDirectDrawSurface7* texture, int left, int top) {
  // The other half must differ somewhere; otherwise a texture with identical halves would count as
  // showing both images.
  return Mismatches(frame, game, texture, Half(texture, true), left, top) == 0 &&
         Mismatches(frame, game, texture, Half(texture, false), left, top) != 0;
}

bool ShowsNormal(const Frame& frame, const Game& game, IDirectDrawSurface7* texture, int left, int top) {
  return Mismatches(frame, game, texture, Half(texture, false), left, top) == 0 &&
         Mismatches(frame, game, texture, Half(texture, true), left, top) != 0;
}
