// The headers of a BMP file, read and checked before a single pixel is: only
// pictures this layer can decode, within sizes it can hold, whose pixels are
// all in the file, get through.
#pragma once

#include <cstddef>
#include <cstdint>

// The widest and tallest picture taken. At 4096 x 4096 its bitmap and its
// surface share 32 MB of pixels.
constexpr int kLargestPictureSide = 4096;

// Enough of the file's start for every header, the colour masks and a full
// colour table.
constexpr std::size_t kBmpHeadBytes = 14 + 124 + 1024;

enum class BmpPixels {
  Indexed,  // 1, 4 or 8 bits into the colour table
  Bgr24,
  Bgrx32,
  Masked16,  // 16 bits, with a mask for each colour
  Masked32,
};

struct BmpLayout {
  int width = 0;
  int height = 0;
  bool topDown = false;  // rows from the top; otherwise from the bottom
  int bitsPerPixel = 0;
  BmpPixels pixels = BmpPixels::Bgr24;
  std::uint32_t masks[3] = {};   // red, green, blue, for the masked kinds
  std::uint16_t palette[256] = {};  // RGB565; entries the file lacks are black
  std::uint64_t pixelOffset = 0;  // where the rows start
  std::size_t rowBytes = 0;  // one row in the file, padded to 4 bytes
};

// Reads the layout from the first `size` bytes of a file `fileSize` bytes
// long. Null when the picture can be decoded; otherwise why not.
const char* ReadBmpLayout(const std::uint8_t* head, std::size_t size, std::uint64_t fileSize, BmpLayout* layout);
