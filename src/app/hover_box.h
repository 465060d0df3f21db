// A button or item of the menus: a hover box, strict on all four sides, and a
// texture of two images side by side, normal at the left, highlighted at the right.
#pragma once

#include "platform/win32.h"

struct HoverBox {
  LONG left, top, right, bottom;

  bool Contains(POINT p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }

  // The half of the texture to show.
  RECT Source(bool hovered) const {
    const LONG width = right - left;
    const LONG height = bottom - top;
    return hovered ? RECT{width, 0, 2 * width, height} : RECT{0, 0, width, height};
  }
};
