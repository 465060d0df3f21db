// ConvertToDib: the formats it makes and refuses, and the packed layout of what
// it makes: header, colour table, then the rows from the bottom up.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "capture/screen_capture.h"
#include "support/capture_fixture.h"

namespace {

// A 5 x 3 bitmap: its top row white, green, red, blue, black; the rows below black.
class Convert : public ::testing::Test {
 protected:
  // Draws only the top row through a memory context and puts the earlier object back before
  // deleting that context, so the bitmap is free to be selected again inside ConvertToDib; the
  // trace is cleared last so each test sees only the calls the conversion makes.
  void SetUp() override {
    bitmap = CreateCompatibleBitmap(nullptr, 5, 3);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const COLORREF top[] = {RGB(255, 255, 255), RGB(0, 255, 0), RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 0, 0)};
    // Rows 1 and 2 are never drawn, so the tests expect them as created.
    for (int x = 0; x < 5; ++x) SetPixel(dc, x, 0, top[x]);
    SelectObject(dc, previous);
    DeleteDC(dc);
    palette = BuildSystemPalette();
    host.ClearTrace();
  }
  void TearDown() override {
    DeleteObject(bitmap);
    DeleteObject(palette);
  }

  TestHost host;
  HBITMAP bitmap = nullptr;
  HPALETTE palette = nullptr;
};

// An empty trace afterwards shows every refusal, including a null bitmap and compression 3,
// happens before any call reaches the host.
TEST_F(Convert, RefusedFormatsMakeNothing) {
  struct Case {
    WORD bitCount;
    DWORD compression;
  } cases[] = {{0, BI_RGB}, {1, BI_RLE8}, {1, BI_RLE4}, {4, BI_RLE8}, {8, BI_RLE4},
               {16, BI_RGB}, {24, BI_RLE8}, {32, BI_RGB}, {24, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertToDib(bitmap, c.bitCount, c.compression, palette), nullptr) << c.bitCount << "/" << c.compression;
  }
  EXPECT_EQ(ConvertToDib(nullptr, 24, BI_RGB, palette), nullptr);
  EXPECT_TRUE(host.Operations().empty());
}

// These pairs pass the format check and reach GetDIBits, yet still give null; the equal counts
// show the failing path returns whatever it had made.
TEST_F(Convert, CompressedFormatsAreAcceptedButThisDisplayCannotMakeThem) {
  const Resources before = CountResources();
  struct Case {
    WORD bitCount;
    DWORD compression;
  } cases[] = {{0, BI_RLE4}, {0, BI_RLE8}, {4, BI_RLE4}, {8, BI_RLE8}};
  for (const Case& c : cases) {
    host.ClearTrace();
    EXPECT_EQ(ConvertToDib(bitmap, c.bitCount, c.compression, palette), nullptr) << c.bitCount << "/" << c.compression;
    EXPECT_FALSE(host.Operations("GetDIBits").empty());
  }
  EXPECT_EQ(CountResources(), before);
}

// Each stored row is padded to a multiple of 4 bytes: 5 pixels are 15 bytes at 24 bits (stride
// 16), 5 bytes at 8 (stride 8), 3 bytes at 4 (stride 4) and 1 byte at 1 (stride 4).
TEST_F(Convert, PackedDibOfEachFormat) {
  struct Case {
    WORD bitCount;
    DWORD stride;
    std::vector<BYTE> topRow;  // stored last: the rows go bottom up
    std::vector<BYTE> firstColors;  // the first colour-table entries, blue green red 0
  } cases[] = {
      {24, 16, {255, 255, 255, 0, 255, 0, 0, 0, 255, 255, 0, 0, 0, 0, 0, 0}, {}},
      {8, 8, {255, 0x1C, 0xE0, 0x03, 0, 0, 0, 0}, {0, 0, 0, 0, 85, 0, 0, 0}},
      {4, 4, {0xFA, 0x9C, 0x00, 0x00}, {0, 0, 0, 0, 0, 0, 128, 0}},
      {1, 4, {0x80, 0, 0, 0}, {0, 0, 0, 0, 255, 255, 255, 0}},
  };
  const Resources before = CountResources();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bitCount);
    HGLOBAL dib = ConvertToDib(bitmap, c.bitCount, BI_RGB, palette);
    ASSERT_NE(dib, nullptr);
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(dib));
    BITMAPINFOHEADER header;
    std::memcpy(&header, bytes, sizeof header);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 5);
    EXPECT_EQ(header.biHeight, 3);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, c.bitCount);
    EXPECT_EQ(header.biCompression, BI_RGB);
    EXPECT_EQ(header.biSizeImage, c.stride * 3);
    EXPECT_EQ(header.biClrUsed, 0u);

    const BYTE* table = bytes + 40;
    EXPECT_EQ(std::vector<BYTE>(table, table + c.firstColors.size()), c.firstColors);
    // The pixel rows begin right after the colour table, whose length DibPaletteBytes derives from
    // the header.
    const BYTE* rows = table + DibPaletteBytes(&header);
    // With 3 rows stored bottom up, the screen's top row is the third stored, at offset 2 *
    // stride.
    EXPECT_EQ(std::vector<BYTE>(rows + 2 * c.stride, rows + 3 * c.stride), c.topRow);
    EXPECT_EQ(std::vector<BYTE>(rows, rows + c.stride), std::vector<BYTE>(c.stride, 0)) << "bottom row black";
    GlobalUnlock(dib);
    GlobalFree(dib);
  }
  EXPECT_EQ(CountResources(), before);
}

// The palette must be selected before reading and the earlier one, null on this host, selected
// again afterwards, each selection followed by a realize.
TEST_F(Convert, ReadsWithThePaletteSelectedAndPutsThePreviousBack) {
  HGLOBAL dib = ConvertToDib(bitmap, 24, BI_RGB, palette);
  GlobalFree(dib);
  std::vector<const void*> selected;
  for (const TraceEntry& e : host.trace) {
    if (e.operation == "SelectPalette") selected.push_back(e.object);
  }
  EXPECT_EQ(selected, (std::vector<const void*>{palette, nullptr}));
  const std::vector<std::string> ops = host.Operations("Palette");
  EXPECT_EQ(ops, (std::vector<std::string>{"SelectPalette", "RealizePalette", "SelectPalette", "RealizePalette"}));
}

}  // namespace
