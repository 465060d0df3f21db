// The colour-table rules of DIB headers, core and info, as one table.
#include <gtest/gtest.h>

#include "capture/screen_capture.h"

namespace {

// Each row is traced through the expected sizes: a core table entry takes 3 bytes and an info
// entry 4, so 8 bits gives 256 × 3 = 768 or 256 × 4 = 1024. A nonzero colours-used value replaces
// the count, even at 24 bits (16 × 4 = 64). Colours used 0x10005 is read as 5, so 5 × 4 = 20. A
// count of 0x4001 gives 0x10004 bytes, which becomes 4 when kept to 16 bits.
TEST(DibLayout, ColourCountAndTableBytes) {
  struct Case {
    const char* name;
    bool core;
    WORD bitCount;
    DWORD colorsUsed;
    WORD colors;
    WORD paletteBytes;
  } cases[] = {
      {"core 1 bit", true, 1, 0, 2, 6},
      {"core 4 bits", true, 4, 0, 16, 48},
      {"core 8 bits", true, 8, 0, 256, 768},
      {"core 24 bits", true, 24, 0, 0, 0},
      {"core 16 bits", true, 16, 0, 0, 0},
      {"info 1 bit", false, 1, 0, 2, 8},
      {"info 4 bits", false, 4, 0, 16, 64},
      {"info 8 bits", false, 8, 0, 256, 1024},
      {"info 16 bits", false, 16, 0, 0, 0},
      {"info 24 bits", false, 24, 0, 0, 0},
      {"info 32 bits", false, 32, 0, 0, 0},
      {"info 8 bits using 100", false, 8, 100, 100, 400},
      {"info 24 bits using 16", false, 24, 16, 16, 64},
      {"colours used taken as 16 bits", false, 8, 0x10005, 5, 20},
      {"table bytes taken as 16 bits", false, 8, 0x4001, 0x4001, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.core) {
      // The fields are, in order, size, width 8, height 8, planes 1 and the bit count; the same
      // two functions are called on both header kinds.
      BITMAPCOREHEADER header{sizeof header, 8, 8, 1, c.bitCount};
      EXPECT_EQ(DibColorCount(&header), c.colors);
      EXPECT_EQ(DibPaletteBytes(&header), c.paletteBytes);
    } else {
      // Zeroing the header means colours used and compression come only from the case, so
      // compression is plain RGB.
      BITMAPINFOHEADER header{};
      header.biSize = sizeof header;
      header.biBitCount = c.bitCount;
      header.biClrUsed = c.colorsUsed;
      EXPECT_EQ(DibColorCount(&header), c.colors);
      EXPECT_EQ(DibPaletteBytes(&header), c.paletteBytes);
    }
  }
}

// A row is width × bits rounded up to whole 32-bit words. For 3 × 24 that is 72 bits, so 12 bytes,
// and 24 for two rows. For 33 × 1 it is 33 bits, so 8 bytes; 9 × 4 gives 36 bits, so 8 bytes; 5 ×
// 8 gives 40 bits, so 8 bytes.
TEST(DibLayout, ImageBytesPadEachRowToFourBytes) {
  struct Case {
    LONG width;
    LONG height;
    WORD bitCount;
    DWORD bytes;
  } cases[] = {
      {800, 600, 24, 800 * 3 * 600}, {3, 2, 24, 12 * 2}, {1, 1, 1, 4}, {33, 1, 1, 8},
      {9, 3, 4, 8 * 3},              {5, 1, 8, 8},
  };
  for (const Case& c : cases) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = c.width;
    header.biHeight = c.height;
    header.biBitCount = c.bitCount;
    // The height and image size are left unsigned by the header, so only width, height and bit
    // count feed the result here.
    EXPECT_EQ(DibImageBytes(header), c.bytes) << c.width << "x" << c.height << "x" << c.bitCount;
  }
}

}  // namespace
