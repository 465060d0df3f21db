// Pixel conversions of the 16-bit display: 8 bits go to 5 or 6 by truncation,
// and back by bit replication, so pure green is 0x07E0 and white stays white.
#pragma once

#include <cstdint>

#include "platform/win32.h"

constexpr std::uint16_t ToRgb565(BYTE r, BYTE g, BYTE b) {
  return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

constexpr std::uint16_t ToRgb565(COLORREF c) { return ToRgb565(GetRValue(c), GetGValue(c), GetBValue(c)); }

constexpr BYTE Red8(std::uint16_t p) {
  const unsigned r = (p >> 11) & 0x1F;
  return static_cast<BYTE>((r << 3) | (r >> 2));
}
constexpr BYTE Green8(std::uint16_t p) {
  const unsigned g = (p >> 5) & 0x3F;
  return static_cast<BYTE>((g << 2) | (g >> 4));
}
constexpr BYTE Blue8(std::uint16_t p) {
  const unsigned b = p & 0x1F;
  return static_cast<BYTE>((b << 3) | (b >> 2));
}

constexpr COLORREF ToColorRef(std::uint16_t p) { return RGB(Red8(p), Green8(p), Blue8(p)); }
