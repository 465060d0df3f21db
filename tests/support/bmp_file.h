// Small BMP files made by tests: 24-bit, bottom-up rows padded to 4 bytes, as
// paint programs write them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/win32.h"

// The bytes of a width x height 24-bit BMP whose pixel (x, y), top row first,
// is colorAt(x, y).
std::string BmpFile(int width, int height, const std::function<COLORREF(int x, int y)>& colorAt);

// The same, in one colour.
std::string BmpFile(int width, int height, COLORREF color);
