// GetDIBits on this display: the header-only call, which lines go where, the
// widening of RGB565, and the requests it refuses without writing anything.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi_objects.h"
#include "support/test_host.h"

namespace {

// A header followed by room for a 256-entry colour table.
struct InfoWithTable {
  BITMAPINFOHEADER header;
  RGBQUAD colors[256];
};

// Each test starts from a 3 by 4 bitmap of 16-bit pixels, a display device context and a header
// asking for a 24-bit copy of exactly the bitmap's size, bottom-up since the height is positive;
// TearDown releases the context and then the bitmap.
class DibBits : public ::testing::Test {
 protected:
  void SetUp() override {
    bitmap = CreateCompatibleBitmap(nullptr, 3, 4);
    // Row y holds y + 1 in red, x in green, and the top row is white.
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 3; ++x) {
        // Red sits in bits 11 to 15 and green in bits 5 to 10, with blue left 0; for example y 2,
        // x 1 gives (3 << 11) | (1 << 5) = 6176.
        bitmap->RowToWrite(y)[x] = static_cast<std::uint16_t>(y == 0 ? 0xFFFF : ((y + 1) << 11) | (x << 5));
      }
    }
    dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = 3;
    info.header.biHeight = 4;
    info.header.biPlanes = 1;
    info.header.biBitCount = 24;
  }
  void TearDown() override {
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  // GetDIBits writes the colour table right after the header, so the pair is passed as one
  // BITMAPINFO with room for a table of up to 256 entries.
  BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(&info); }
  // Red of pixel x of bitmap row y as the 24-bit DIB gives it.
  static BYTE Red(int y) { return static_cast<BYTE>(((y + 1) << 3) | ((y + 1) >> 2)); }

  TestHost host;
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  // Value-initialised, so the table reads as zeros wherever GetDIBits does not write it.
  InfoWithTable info{};
};

TEST_F(DibBits, WithoutBitsOnlyTheHeaderIsCompleted) {
  EXPECT_NE(GetDIBits(dc, bitmap, 0, 4, nullptr, Info(), DIB_RGB_COLORS), 0);
  EXPECT_EQ(info.header.biSizeImage, 12u * 4);  // 9 bytes a row, padded to 12
  EXPECT_EQ(info.header.biWidth, 3);
  EXPECT_EQ(info.header.biClrUsed, 0u);

  // At 4 bits a line of 3 pixels needs 12 bits, padded to 4 bytes, and a 16-entry table is filled
  // in.
  info.header.biBitCount = 4;
  EXPECT_NE(GetDIBits(dc, bitmap, 0, 4, nullptr, Info(), DIB_RGB_COLORS), 0);
  EXPECT_EQ(info.header.biSizeImage, 4u * 4);
  EXPECT_EQ(info.colors[15].rgbRed, 255);
  EXPECT_EQ(info.colors[16].rgbRed, 0) << "only 16 entries";
}

TEST_F(DibBits, RowsGoBottomUpPaddedWithZeros) {
  std::vector<BYTE> bits(48, 0xAA);
  EXPECT_EQ(GetDIBits(dc, bitmap, 0, 4, bits.data(), Info(), DIB_RGB_COLORS), 4);
  for (int line = 0; line < 4; ++line) {
    const int y = 3 - line;
    const BYTE* row = bits.data() + line * 12;
    for (int x = 0; x < 3; ++x) {
      if (y == 0) {
        EXPECT_EQ(std::vector<BYTE>(row + x * 3, row + x * 3 + 3), (std::vector<BYTE>{255, 255, 255}));
      } else {
        // Green widens from 6 bits by repeating its top two in the low two; x 2 gives 8.
        const BYTE green = static_cast<BYTE>((x << 2) | (x >> 4));
        EXPECT_EQ(std::vector<BYTE>(row + x * 3, row + x * 3 + 3), (std::vector<BYTE>{0, green, Red(y)}))
            << "line " << line << " x " << x;
      }
    }
    // Each line's three padding bytes are written as zero over the 0xAA fill.
    EXPECT_EQ(std::vector<BYTE>(row + 9, row + 12), (std::vector<BYTE>{0, 0, 0}));
  }
}

TEST_F(DibBits, LinesAreCountedFromTheBottomAndClippedToTheBitmap) {
  std::vector<BYTE> bits(48, 0xAA);
  EXPECT_EQ(GetDIBits(dc, bitmap, 1, 10, bits.data(), Info(), DIB_RGB_COLORS), 3);
  EXPECT_EQ(bits[2], Red(2)) << "line 1 is bitmap row 2";
  EXPECT_EQ(bits[36], 0xAA) << "nothing past the lines given";
  EXPECT_EQ(GetDIBits(dc, bitmap, 4, 1, bits.data(), Info(), DIB_RGB_COLORS), 0);
}

TEST_F(DibBits, NegativeHeightGoesTopDown) {
  info.header.biHeight = -4;
  std::vector<BYTE> bits(48);
  EXPECT_EQ(GetDIBits(dc, bitmap, 0, 4, bits.data(), Info(), DIB_RGB_COLORS), 4);
  EXPECT_EQ(bits[0], 255);
  // Top-down, byte 14 is the red of the first pixel of the second line, bitmap row 1.
  EXPECT_EQ(bits[12 + 2], Red(1));
}

TEST_F(DibBits, RefusedRequestsWriteNothing) {
  struct Case {
    const char* name;
    // Each case spoils one thing in a copy of the fixture's request; captureless lambdas convert
    // to this plain function pointer.
    void (*spoil)(BITMAPINFOHEADER& header, HDC& dc, UINT& usage);
  } cases[] = {
      {"another width", [](BITMAPINFOHEADER& h, HDC&, UINT&) { h.biWidth = 4; }},
      {"another height", [](BITMAPINFOHEADER& h, HDC&, UINT&) { h.biHeight = 2; }},
      {"a core header", [](BITMAPINFOHEADER& h, HDC&, UINT&) { h.biSize = sizeof(BITMAPCOREHEADER); }},
      {"16 bits", [](BITMAPINFOHEADER& h, HDC&, UINT&) { h.biBitCount = 16; }},
      {"compressed", [](BITMAPINFOHEADER& h, HDC&, UINT&) {
         h.biBitCount = 8;
         h.biCompression = BI_RLE8;
       }},
      {"a table of another size", [](BITMAPINFOHEADER& h, HDC&, UINT&) {
         h.biBitCount = 8;
         h.biClrUsed = 16;
       }},
      {"no device context", [](BITMAPINFOHEADER&, HDC& dc, UINT&) { dc = nullptr; }},
      {"palette indexes", [](BITMAPINFOHEADER&, HDC&, UINT& usage) { usage = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InfoWithTable spoilt = info;
    HDC useDc = dc;
    UINT usage = DIB_RGB_COLORS;
    c.spoil(spoilt.header, useDc, usage);
    // The snapshot is taken after the spoiling, so the comparison below checks that GetDIBits
    // wrote nothing into the header or the table.
    const InfoWithTable untouched = spoilt;
    std::vector<BYTE> bits(64, 0xAA);
    EXPECT_EQ(GetDIBits(useDc, bitmap, 0, 4, bits.data(), reinterpret_cast<BITMAPINFO*>(&spoilt), usage), 0);
    EXPECT_EQ(bits, std::vector<BYTE>(64, 0xAA));
    EXPECT_EQ(std::memcmp(&spoilt, &untouched, sizeof spoilt), 0);
  }
  // With the host failing the call once, even a good header-only request returns 0.
  host.FailOnce("GetDIBits");
  EXPECT_EQ(GetDIBits(dc, bitmap, 0, 4, nullptr, Info(), DIB_RGB_COLORS), 0);
}

}  // namespace
