// The inner loops of the display's blits over RGB565 memory. Pitches count
// pixels. Source and destination must not overlap.
#pragma once

#include <algorithm>
#include <cstdint>

void CopyPixels(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch, int width, int height);
// Columns [begin, end) of a row.
struct PixelSpan {
  int begin, end;
};

// `span`, with columns counted from `left`, cut to the columns [0, width).
inline PixelSpan SpanWithin(PixelSpan span, int left, int width) {
  const int begin = std::clamp(span.begin - left, 0, width);
  return PixelSpan{begin, std::clamp(span.end - left, begin, width)};
}

// Every source pixel but those equal to the key. Where `ink` is given, row r
// holds the key everywhere outside ink[r]; its columns count from `inkLeft`,
// the source's first column. Only the ink is looked at.
void CopyKeyedPixels(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch, int width,
                     int height, std::uint16_t key, const PixelSpan* ink = nullptr, int inkLeft = 0);
void FillPixels(std::uint16_t* dst, int pitch, int width, int height, std::uint16_t color);
