// WriteDibFile's result codes, and the files it leaves: a whole file on 0,
// none on any failure, and a taken name as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>

#include "capture/screen_capture.h"
#include "support/capture_fixture.h"
#include "support/working_dir.h"

namespace fs = std::filesystem;

namespace {

// A packed DIB of an info header with the given format; its rows count up.
HGLOBAL MakeDib(LONG width, LONG height, WORD bitCount, DWORD compression, DWORD imageSize, DWORD rowBytes) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = bitCount;
  header.biCompression = compression;
  header.biSizeImage = imageSize;
  // The block leaves room for the colour table the header implies, so rows start where a reader
  // looks for them; rowBytes comes from the caller and need not equal DibImageBytes.
  const DWORD total = sizeof header + DibPaletteBytes(&header) + rowBytes;
  HGLOBAL dib = GlobalAlloc(GHND, total);
  auto* bytes = static_cast<BYTE*>(GlobalLock(dib));
  std::memcpy(bytes, &header, sizeof header);
  // Every byte after the header holds the low byte of its offset, so a copy shifted by a byte or
  // two fails the byte-for-byte compare.
  for (DWORD i = sizeof header; i < total; ++i) bytes[i] = static_cast<BYTE>(i);
  // Unlocking before returning leaves the block unlocked for WriteDibFile to lock itself.
  GlobalUnlock(dib);
  return dib;
}

HGLOBAL MakeCoreDib() {
  // A 1 × 1 core DIB at 24 bits, whose one pixel is padded to a 4-byte row.
  HGLOBAL dib = GlobalAlloc(GHND, sizeof(BITMAPCOREHEADER) + 4);
  BITMAPCOREHEADER header{sizeof header, 1, 1, 1, 24};
  std::memcpy(GlobalLock(dib), &header, sizeof header);
  GlobalUnlock(dib);
  return dib;
}

// Members are built in declaration order, so the scratch folder exists before the working
// directory moves into it; the relative file names below land there.
class WriteDib : public ::testing::Test {
 protected:
  TestHost host;
  ScratchDir scratch;
  WorkingDir cwd{scratch.path()};
};

// The second argument of FailCall picks which call of that name fails: write 1 is the file header
// and write 2 the DIB, as the case names show.
TEST_F(WriteDib, FailuresGiveTheirCodeAndLeaveNoFile) {
  struct Case {
    const char* name;
    std::function<HGLOBAL(TestHost&)> prepare;
    WORD code;
  } cases[] = {
      {"no DIB", [](TestHost&) { return nullptr; }, 20},
      {"the file cannot be created",
       [](TestHost& host) {
         host.FailCall("CreateFileA", 1);
         return MakeDib(4, 1, 24, BI_RGB, 0, 12);
       },
       4},
      {"the block cannot be locked",
       [](TestHost& host) {
         // The lock fault is armed after MakeDib so that MakeDib's own GlobalLock still succeeds.
         HGLOBAL dib = MakeDib(4, 1, 24, BI_RGB, 0, 12);
         host.FailCall("GlobalLock", 1);
         return dib;
       },
       3},
      {"a core header", [](TestHost&) { return MakeCoreDib(); }, 4},
      {"the file header cannot be written",
       [](TestHost& host) {
         host.FailCall("WriteFile", 1);
         return MakeDib(4, 1, 24, BI_RGB, 0, 12);
       },
       4},
      {"the DIB cannot be written",
       [](TestHost& host) {
         host.FailCall("WriteFile", 2);
         return MakeDib(4, 1, 24, BI_RGB, 0, 12);
       },
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HGLOBAL dib = c.prepare(host);
    // The count is taken after prepare, so the DIB is in both counts and only handles WriteDibFile
    // leaves open show up as a difference.
    const Resources before = CountResources();
    EXPECT_EQ(WriteDibFile(dib, "GAME7.bmp"), c.code);
    EXPECT_FALSE(fs::is_regular_file("GAME7.bmp"));
    EXPECT_EQ(CountResources(), before);
    GlobalFree(dib);
    // Clearing the name and the faults keeps a case's leftovers or unused fault from reaching the
    // next case.
    fs::remove_all("GAME7.bmp");
    host.ClearFaults();
  }
}

// Whatever holds the name stays as it was, and nothing else is left.
TEST_F(WriteDib, ATakenNameGivesItsCodeAndIsLeftAsItWas) {
  scratch.Write("GAME1.bmp", "earlier");
  fs::create_directory("GAME2.bmp");
  HGLOBAL dib = MakeDib(4, 1, 24, BI_RGB, 0, 12);
  const Resources before = CountResources();
  EXPECT_EQ(WriteDibFile(dib, "GAME1.bmp"), 80);
  EXPECT_EQ(WriteDibFile(dib, "GAME2.bmp"), 80);
  EXPECT_EQ(CountResources(), before);
  EXPECT_TRUE(ReadBytes("GAME1.bmp") == std::vector<std::uint8_t>({'e', 'a', 'r', 'l', 'i', 'e', 'r'}));
  EXPECT_TRUE(fs::is_empty("GAME2.bmp"));
  // Only the two names made above remain, so neither refused write left a file of its own.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
  GlobalFree(dib);
}

// The file is a 14-byte file header then the DIB. Its fields are "BM" (0x4D42) at 0, the file size
// at 2, zero reserved words at 6 and the pixel offset at 10; the image size is at 20 in the info
// header. For 8 bits at 5 × 3 each row is 8 bytes, so 24, and the offset is 14 + 40 + 1024.
TEST_F(WriteDib, WrittenFileIsTheFileHeaderThenTheDib) {
  struct Case {
    const char* name;
    HGLOBAL dib;
    DWORD dibBytes;     // header, colour table and rows as written
    DWORD imageSize;    // as the written header holds it
    DWORD pixelOffset;
  } cases[] = {
      // The image size is computed, whatever the header held.
      {"24 bits, 3 x 2", MakeDib(3, 2, 24, BI_RGB, 7, 24), 40 + 24, 24, 54},
      {"8 bits, 5 x 3", MakeDib(5, 3, 8, BI_RGB, 0, 24), 40 + 1024 + 24, 24, 54 + 1024},
      {"1 bit, 33 x 2", MakeDib(33, 2, 1, BI_RGB, 0, 16), 40 + 8 + 16, 16, 54 + 8},
      // A compressed image keeps the size its header gives.
      {"8 bits RLE", MakeDib(5, 3, 8, BI_RLE8, 10, 10), 40 + 1024 + 10, 10, 54 + 1024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WriteDibFile(c.dib, "GAME3.bmp"), 0);
    const std::vector<std::uint8_t> file = ReadBytes("GAME3.bmp");
    // ASSERT stops the case here so the field reads below never run past a short file.
    ASSERT_EQ(file.size(), 14 + c.dibBytes);
    EXPECT_EQ(Le(file, 0, 2), 0x4D42u);
    EXPECT_EQ(Le(file, 2, 4), 14 + c.dibBytes);
    EXPECT_EQ(Le(file, 6, 4), 0u);
    EXPECT_EQ(Le(file, 10, 4), c.pixelOffset);
    EXPECT_EQ(Le(file, 14 + 20, 4), c.imageSize);

    const auto* dib = static_cast<const BYTE*>(GlobalLock(c.dib));
    // The computed size is also written back into the caller's block, which is why it and the file
    // agree byte for byte.
    EXPECT_EQ(Le(std::vector<std::uint8_t>(dib, dib + 40), 20, 4), c.imageSize) << "stored into the DIB too";
    EXPECT_EQ(std::memcmp(file.data() + 14, dib, c.dibBytes), 0);
    GlobalUnlock(c.dib);
    GlobalFree(c.dib);
    fs::remove("GAME3.bmp");
  }
}

}  // namespace
