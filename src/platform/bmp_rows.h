// Rows of a BMP file turned into RGB565 pixels: colours by truncation to 5 and
// 6 bits, colour masks of any width through tables made once per picture.
#pragma once

#include <cstdint>

#include "platform/bmp_header.h"

class BmpRowConverter {
 public:
  explicit BmpRowConverter(const BmpLayout& layout);
  // `row` holds one row as the file stores it; `out` gets its width in pixels.
  void Convert(const std::uint8_t* row, std::uint16_t* out) const;

 private:
  struct Channel {
    int shift = 0;  // to the channel's top 8 bits or fewer
    std::uint32_t mask = 0;  // of those bits, after the shift
    std::uint16_t bits[256] = {};  // each value, in its place in RGB565
  };
  void ConvertMasked(const std::uint8_t* row, std::uint16_t* out) const;

  const BmpLayout& layout_;
  Channel channels_[3];
};
