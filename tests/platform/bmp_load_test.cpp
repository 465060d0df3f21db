/*
 * Checks the BMP reader. LoadBmpFile turns a file into a 5-6-5 Bitmap, or returns null and fills
 * in a reason; ReadBmpLayout checks a header against a given file size. The helpers build
 * little-endian bytes and six-colour pictures whose expected pixels are kSix, top row first, and
 * BmpFile from the test support turns BmpParts into file bytes. One table of good pictures covers
 * each bit depth, header size and mask layout. Another table pairs each kind of damage with part
 * of the reason it must be refused for.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bmp_header.h"
#include "platform/bmp_load.h"
#include "platform/gdi_objects.h"
#include "support/bmp_file.h"
#include "support/working_dir.h"

namespace {

// Each value becomes one char holding its low eight bits.
std::string Bytes(std::initializer_list<unsigned> bytes) {
  std::string s;
  for (unsigned b : bytes) s += static_cast<char>(b);
  return s;
}

// Low byte first: 0x7C00 becomes the bytes 0x00, 0x7C.
std::string Le16(std::initializer_list<unsigned> values) {
  std::string s;
  for (unsigned v : values) s += Bytes({v & 0xFF, v >> 8});
  return s;
}

// Low 16 bits first, each half little-endian in turn, giving four bytes per value.
std::string Le32(std::initializer_list<unsigned> values) {
  std::string s;
  for (unsigned v : values) s += Le16({v & 0xFFFF, v >> 16});
  return s;
}

// What one load gave: the bitmap, owned here and null on refusal, and the reason written by the
// loader.
struct Loaded {
  std::unique_ptr<Bitmap> bitmap;
  std::string why;
};

// Writes the content over picture.bmp in dir, so repeated cases reuse one file, and takes
// ownership of whatever LoadBmpFile returns.
Loaded Load(const ScratchDir& dir, const std::string& content) {
  const std::string path = dir.Write("picture.bmp", content).string();
  Loaded out;
  out.bitmap.reset(LoadBmpFile(path, &out.why));
  return out;
}

// Copies the pixels into a vector so that a whole picture compares in one EXPECT_EQ.
std::vector<std::uint16_t> PixelsOf(const Bitmap& b) {
  return std::vector<std::uint16_t>(b.Pixels().begin(), b.Pixels().end());
}

// Six colours, top row first: red, green, blue; white, black, (8, 4, 8).
const std::vector<std::uint16_t> kSix = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0x0821};
// The same as BGR bytes, and as a colour table in another order.
const char* const kBgr[6] = {"\x00\x00\xff", "\x00\xff\x00", "\xff\x00\x00", "\xff\xff\xff", "\x00\x00\x00",
                             "\x08\x04\x08"};
// The length is passed because several entries hold zero bytes, which would end a string built
// from the pointer alone.
std::string Bgr(int i) { return std::string(kBgr[i], 3); }
// Colours in the order 4, 5, 0, 1, 2, 3, each padded with zeros to entryBytes: 4 for the info
// headers, 3 for the core header.
std::string SixColorTable(int entryBytes) {
  std::string table;
  for (int i : {4, 5, 0, 1, 2, 3}) table += Bgr(i) + std::string(entryBytes - 3, '\0');
  return table;
}
// Where colour i is in that table.
unsigned Index(int i) { return static_cast<unsigned>((i + 2) % 6); }

BmpParts Parts(std::int32_t width, std::int32_t height, std::uint16_t bitCount) {
  BmpParts p;
  p.width = width;
  p.height = height;
  p.bitCount = bitCount;
  return p;
}

struct Good {
  const char* what;
  BmpParts parts;
  std::vector<std::uint16_t> expected;
};

// Every picture shows the same six colours, so most cases expect kSix. Bottom-up files store the
// lower row, colours 3 to 5, first.
std::vector<Good> GoodPictures() {
  std::vector<Good> cases;
  {
    BmpParts p = Parts(3, -2, 24);
    // Three 3-byte pixels fill 9 bytes, so each row carries 3 filler bytes up to 12; the 0x77
    // filler must not reach the pixels.
    p.rows = Bgr(0) + Bgr(1) + Bgr(2) + "\x77\x77\x77" + Bgr(3) + Bgr(4) + Bgr(5) + "\x77\x77\x77";
    cases.push_back({"24 bits, top-down, padded rows", p, kSix});
  }
  {
    BmpParts p = Parts(3, 2, 32);
    // The fourth byte of each pixel differs every time, to show it is ignored.
    p.rows = Bgr(3) + "\x11" + Bgr(4) + "\x22" + Bgr(5) + "\x33" + Bgr(0) + "\x44" + Bgr(1) + "\x55" + Bgr(2) + "\x66";
    cases.push_back({"32 bits, bottom-up, the fourth byte ignored", p, kSix});
  }
  {
    BmpParts p = Parts(3, 2, 8);
    p.colorsUsed = 6;
    p.colorTable = SixColorTable(4);
    // Index(i) places colour i at table position (i + 2) % 6, for example colour 0 at 2 and colour
    // 4 at 0. Three index bytes plus one pad make each 4-byte row.
    p.rows = Bytes({Index(3), Index(4), Index(5), 0, Index(0), Index(1), Index(2), 0});
    cases.push_back({"8 bits, six colours", p, kSix});
  }
  {
    BmpParts p = Parts(3, 2, 4);
    // Six colours padded to sixteen entries; three 4-bit pixels take two bytes, padded to four.
    p.colorTable = SixColorTable(4) + std::string(10 * 4, '\0');
    p.rows = Bytes({Index(3) << 4 | Index(4), Index(5) << 4, 0, 0, Index(0) << 4 | Index(1), Index(2) << 4, 0, 0});
    cases.push_back({"4 bits, sixteen colours, the high half first", p, kSix});
  }
  {
    BmpParts p = Parts(3, 2, 8);
    p.headerSize = 12;
    // The 12-byte core header uses 3-byte colour entries, here 6 real ones plus 250 zero entries.
    p.colorTable = SixColorTable(3) + std::string(250 * 3, '\0');
    p.rows = Bytes({Index(3), Index(4), Index(5), 0, Index(0), Index(1), Index(2), 0});
    cases.push_back({"core header, 8 bits, three-byte colours", p, kSix});
  }
  {
    // Ten pixels: the rows cross a byte.
    BmpParts p = Parts(10, 2, 1);
    // Index 0 is colour 5 (o) and index 1 is colour 0 (i).
    p.colorTable = Bgr(5) + '\0' + Bgr(0) + '\0';
    // Ten 1-bit pixels need two bytes, padded to four. The bottom row comes first: 0b01001100 then
    // the top two bits of 0b01000000 read o, i, o, o, i, i, o, o, o, i, the second half of the
    // expected pixels.
    p.rows = Bytes({0b01001100, 0b01000000, 0, 0, 0b10110011, 0b10000000, 0, 0});
    const std::uint16_t o = 0x0821, i = 0xF800;
    cases.push_back({"1 bit, the highest bit first", p, {i, o, i, i, o, o, i, i, i, o, o, i, o, o, i, i, o, o, o, i}});
  }
  {
    BmpParts p = Parts(3, -2, 16);
    p.rows = Le16({0x7C00, 0x03E0, 0x0421, 0, 0x0210, 0x7FFF, 0x0000, 0});
    // Red and blue shift straight into place. Green goes from 5 to 6 bits with its top bit
    // repeated as the new low bit: green 1 becomes 2, 16 becomes 33, and 31 becomes 63, giving
    // 0x07E0.
    cases.push_back({"16 bits 5-5-5, green widened to 6 bits", p, {0xF800, 0x07E0, 0x0841, 0x0430, 0xFFFF, 0x0000}});
  }
  {
    BmpParts p = Parts(3, -2, 16);
    p.compression = 3;
    p.masks = {0xF800, 0x07E0, 0x001F};
    p.rows = Le16({0x1234, 0xFFFF, 0x0000, 0, 0x8001, 0x07E0, 0xF81F, 0});
    // With exactly the 5-6-5 masks, the stored values come through unchanged.
    cases.push_back({"16 bits 5-6-5 masks, as they are", p, {0x1234, 0xFFFF, 0x0000, 0x8001, 0x07E0, 0xF81F}});
  }
  {
    BmpParts p = Parts(3, -1, 16);
    // A 52-byte header carries the masks inside it. For example, 0xFF sets every field to its
    // largest value, which widens to 0xFFFF.
    p.headerSize = 52;
    p.compression = 3;
    p.masks = {0xE0, 0x1C, 0x03};
    p.rows = Le16({0xFF, 0x20, 0x11, 0});
    cases.push_back({"16 bits 3-3-2 masks in the header, widened", p, {0xFFFF, 0x2000, 0x048A}});
  }
  {
    BmpParts p = Parts(4, 1, 32);
    p.headerSize = 124;
    p.compression = 3;
    // Only the top bits of each 10-bit field are kept, and bits outside the masks are dropped. For
    // example, 0x20000000 has red 0x200, whose top five bits, 10000, give 0xF800's top bit alone:
    // 0x8000.
    p.masks = {0x3FF00000, 0x000FFC00, 0x000003FF};
    p.rows = Le32({0xFFF00000, 0x20000000, 0x000FF000, 0x00000007});
    cases.push_back({"32 bits 10-10-10 masks, the top bits kept", p, {0xF800, 0x8000, 0x07E0, 0x0000}});
  }
  return cases;
}

}  // namespace

TEST(BmpLoad, EachFormatDecodesPixelExactly) {
  ScratchDir dir;
  for (const Good& c : GoodPictures()) {
    SCOPED_TRACE(c.what);
    const Loaded loaded = Load(dir, BmpFile(c.parts));
    ASSERT_NE(loaded.bitmap, nullptr) << loaded.why;
    EXPECT_EQ(loaded.bitmap->width, c.parts.width);
    // A negative height means top-down; the bitmap's height is the absolute value either way.
    EXPECT_EQ(loaded.bitmap->height, std::abs(c.parts.height));
    EXPECT_EQ(PixelsOf(*loaded.bitmap), c.expected);
  }
}

// Each case changes one thing in a good 2 x 2, 24-bit picture, and the reason must contain the
// expected text. Each row is 6 bytes padded to 8, so the rows take 16 bytes.
TEST(BmpLoad, BadPicturesAreRefusedForTheirReason) {
  BmpParts ok = Parts(2, 2, 24);
  ok.rows = std::string(16, '\x40');
  auto with = [&](auto change) {
    BmpParts p = ok;
    change(p);
    return BmpFile(p);
  };
  const std::string good = BmpFile(ok);
  const std::string hugeRle = HugeRleBmpFile();
  // Checks that the support helper still builds the small file that claims a huge size.
  ASSERT_EQ(hugeRle.size(), 1082u);
  const struct {
    const char* what;
    std::string content;
    const char* why;
  } cases[] = {
      {"RLE8 claiming 16000 x 16000", hugeRle, "wider or taller than 4096 pixels"},
      {"4097 wide", with([](BmpParts& p) { p.width = 4097; }), "wider or taller than 4096 pixels"},
      {"4097 tall, top-down", with([](BmpParts& p) { p.height = -4097; }), "wider or taller than 4096 pixels"},
      {"the lowest height", with([](BmpParts& p) { p.height = INT32_MIN; }), "wider or taller than 4096 pixels"},
      {"no width", with([](BmpParts& p) { p.width = 0; }), "no pixels"},
      {"negative width", with([](BmpParts& p) { p.width = -2; }), "no pixels"},
      {"no height", with([](BmpParts& p) { p.height = 0; }), "no pixels"},
      {"0 bits", with([](BmpParts& p) { p.bitCount = 0; }), "a bit depth other than"},
      {"2 bits", with([](BmpParts& p) { p.bitCount = 2; }), "a bit depth other than"},
      {"48 bits", with([](BmpParts& p) { p.bitCount = 48; }), "a bit depth other than"},
      {"two planes", with([](BmpParts& p) { p.planes = 2; }), "more than one plane"},
      {"RLE8", with([](BmpParts& p) { p.bitCount = 8, p.compression = 1; }), "compressed"},
      {"RLE4", with([](BmpParts& p) { p.bitCount = 4, p.compression = 2; }), "compressed"},
      {"JPEG inside", with([](BmpParts& p) { p.compression = 4; }), "compressed"},
      {"masks on 24 bits", with([](BmpParts& p) { p.compression = 3, p.masks = {0xFF0000, 0xFF00, 0xFF}; }),
       "compressed"},
      {"a mask of nothing", with([](BmpParts& p) { p.bitCount = 16, p.compression = 3, p.masks = {0xF800, 0, 0x1F}; }),
       "colour masks"},
      {"masks that overlap",
       with([](BmpParts& p) { p.bitCount = 16, p.compression = 3, p.masks = {0xF800, 0x0FE0, 0x1F}; }), "colour masks"},
      {"a mask with a gap",
       with([](BmpParts& p) { p.bitCount = 16, p.compression = 3, p.masks = {0xF800, 0x05E0, 0x1F}; }), "colour masks"},
      {"a mask beyond 16 bits",
       with([](BmpParts& p) { p.bitCount = 16, p.compression = 3, p.masks = {0x1F0000, 0x07E0, 0x1F}; }),
       "colour masks"},
      {"masks cut off", with([](BmpParts& p) { p.bitCount = 16, p.compression = 3, p.masks = {0xF800}, p.rows.clear(); }),
       "the file ends inside its colour masks"},
      {"more colours than 8 bits index",
       with([](BmpParts& p) { p.bitCount = 8, p.colorsUsed = 257, p.colorTable = std::string(257 * 4, '\0'); }),
       "more colours than"},
      {"a colour table past the end",
       with([](BmpParts& p) {
         // 256 colours of 4 bytes are claimed, but only 40 bytes follow, with no rows.
         p.bitCount = 8, p.colorsUsed = 256, p.colorTable = std::string(40, '\0'), p.rows.clear();
       }),
       "the file ends inside its colour table"},
      {"pixels inside the colour table",
       with([](BmpParts& p) { p.bitCount = 8, p.colorTable = std::string(1024, '\0'), p.pixelOffset = 54 + 512; }),
       "its pixels start inside its header"},
      {"pixels inside the header", with([](BmpParts& p) { p.pixelOffset = 20; }), "its pixels start inside its header"},
      {"pixels past the end", with([](BmpParts& p) { p.pixelOffset = 0xFFFFFFF0; }), "the file ends before its last row"},
      {"one byte short", good.substr(0, good.size() - 1), "the file ends before its last row"},
      {"an unknown header", with([](BmpParts& p) { p.headerSize = 64; }), "unknown BMP header"},
      {"cut inside the header", good.substr(0, 30), "the file ends inside its header"},
      {"empty", "", "not a BMP file"},
      {"a WAV file", "RIFF\x24\0\0\0WAVEfmt ", "not a BMP file"},
  };
  ScratchDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Loaded loaded = Load(dir, c.content);
    // Every refusal returns null and a reason containing the expected text.
    EXPECT_EQ(loaded.bitmap, nullptr);
    EXPECT_NE(loaded.why.find(c.why), std::string::npos) << loaded.why;
  }
}

// A folder, a pipe with no writer and a missing path must each return null with a reason, without
// hanging on the pipe.
TEST(BmpLoad, WhatIsNoFileIsRefusedWithoutWaiting) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.path() / "folder.bmp");
  // A named pipe with no writer: opening it for reading must not block.
  ASSERT_EQ(mkfifo((dir.path() / "pipe.bmp").c_str(), 0600), 0);
  for (const char* name : {"folder.bmp", "pipe.bmp", "missing.bmp"}) {
    SCOPED_TRACE(name);
    std::string why;
    EXPECT_EQ(LoadBmpFile((dir.path() / name).string(), &why), nullptr);
    EXPECT_FALSE(why.empty());
  }
}

// Only the header is read: the pixels of the largest pictures need not exist.
TEST(BmpLoad, TheLimitsAreTheLargestPicturesAllowed) {
  const struct {
    int width, height;
    bool allowed;
  } cases[] = {{4096, 4096, true}, {1, 4096, true}, {4096, -4096, true}, {4096, 4097, false}, {4097, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const std::string head = BmpFile(Parts(c.width, c.height, 24));
    // 24-bit rows are padded to four bytes: width 1 gives 4 bytes, width 4096 gives 12288.
    const std::uint64_t rowBytes = (c.width * 3 + 3) / 4 * 4;
    BmpLayout layout;
    // The file size passed is the header plus every row, as if the pixels were present.
    // ReadBmpLayout returns null when it accepts and a reason when it refuses.
    const char* refused = ReadBmpLayout(reinterpret_cast<const std::uint8_t*>(head.data()), head.size(),
                                        head.size() + rowBytes * std::abs(c.height), &layout);
    EXPECT_EQ(refused == nullptr, c.allowed) << (refused ? refused : "");
  }
}
