// Small BMP files made by tests: 24-bit, bottom-up rows padded to 4 bytes, as
// paint programs write them; or made to measure, field by field.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32.h"

// The bytes of a width x height 24-bit BMP whose pixel (x, y), top row first,
// is colorAt(x, y).
std::string BmpFile(int width, int height, const std::function<COLORREF(int x, int y)>& colorAt);

// The same, in one colour.
std::string BmpFile(int width, int height, COLORREF color);

// A BMP file of any header size (12 is the OS/2 core header), bit depth and
// compression, with its colour table, masks and rows given as stored.
struct BmpParts {
  std::uint32_t headerSize = 40;
  std::int32_t width = 1;
  std::int32_t height = 1;
  std::uint16_t planes = 1;
  std::uint16_t bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  std::vector<std::uint32_t> masks;  // after a 40-byte header, inside a larger one
  std::string colorTable;
  std::string rows;
  std::optional<std::uint32_t> pixelOffset;  // by default the rows follow the table
};
std::string BmpFile(const BmpParts& parts);

// A 1,082-byte RLE8 picture that claims 16000 x 16000 pixels: decoders that
// trust its header ask for 256 million pixels.
std::string HugeRleBmpFile();
