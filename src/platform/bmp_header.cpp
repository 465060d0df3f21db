/*
 * Checks a BMP file's headers from the bytes at its start and fills the BmpLayout that the loader
 * and row converter rely on. ReadBmpLayout reads little-endian fields through Read16 and Read32,
 * accepts only known header sizes, one plane and sides up to kLargestPictureSide, then picks a
 * pixel kind from the bit depth and compression. It reads the colour masks or the colour table,
 * and last checks that every row lies within the file. The first failed check returns its reason,
 * and *layout is written only when all pass, so a refused file leaves the caller's layout as it
 * was.
 */
#include "platform/bmp_header.h"

#include "platform/rgb565.h"

namespace {

// The compression codes for uncompressed pixels and for pixels described by colour masks; any
// other code is refused.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

// Little-endian whatever the host's byte order; Read32 joins two 16-bit halves, so bytes 01 02 03
// 04 give 0x04030201.
std::uint32_t Read16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Read32(const std::uint8_t* p) { return Read16(p) | (Read16(p + 2) << 16); }

bool KnownHeaderSize(std::uint32_t size) {
  // The OS/2 core header, then BITMAPINFOHEADER and its versions 2 to 5.
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// Each colour one run of bits inside the pixel, none sharing a bit.
bool UsableMasks(const std::uint32_t (&masks)[3], int bits) {
  // Gathers the bits of the masks checked so far, so a mask sharing any bit with an earlier one
  // fails.
  std::uint32_t seen = 0;
  for (std::uint32_t m : masks) {
    // A zero mask would leave a colour with no bits, and a 16-bit pixel has nothing above its low
    // 16 bits.
    if (m == 0 || (m & seen) != 0 || (bits == 16 && m > 0xFFFF)) return false;
    // Shifting out the trailing zeros leaves the run at bit 0, where one run is all ones: 0x1F &
    // 0x20 is 0 and passes, while 0x0D & 0x0E is 0x0C and fails. m is nonzero here, so ctz is
    // defined.
    const std::uint32_t run = m >> __builtin_ctz(m);
    if ((run & (run + 1)) != 0) return false;
    seen |= m;
  }
  return true;
}

}  // namespace

const char* ReadBmpLayout(const std::uint8_t* head, std::size_t size, std::uint64_t fileSize, BmpLayout* layout) {
  // The file header is 14 bytes and the info header's size field takes 4 more, so 18 bytes are
  // needed before infoSize can be read.
  if (size < 18 || head[0] != 'B' || head[1] != 'M') return "not a BMP file";
  const std::uint32_t pixelOffset = Read32(head + 10);
  const std::uint32_t infoSize = Read32(head + 14);
  if (!KnownHeaderSize(infoSize)) return "unknown BMP header";
  // size is at most kBmpHeadBytes, which covers the largest known header of 124 bytes.
  if (size < 14 + infoSize) return "the file ends inside its header";
  const std::uint8_t* info = head + 14;
  const bool core = infoSize == 12;

  std::int64_t width, height;
  std::uint32_t planes, bits, compression = kBiRgb, colorsUsed = 0;
  // The core header has unsigned 16-bit sides and neither a compression code nor a colour count,
  // so those keep their defaults.
  if (core) {
    width = Read16(info + 4);
    height = Read16(info + 6);
    planes = Read16(info + 8);
    bits = Read16(info + 10);
  } else {
    // The sign is kept: a negative height marks rows stored from the top.
    width = static_cast<std::int32_t>(Read32(info + 4));
    height = static_cast<std::int32_t>(Read32(info + 8));
    planes = Read16(info + 12);
    bits = Read16(info + 14);
    compression = Read32(info + 16);
    colorsUsed = Read32(info + 32);
  }
  if (planes != 1) return "more than one plane";
  if (width <= 0 || height == 0) return "no pixels";
  const bool topDown = height < 0;
  if (topDown) height = -height;
  // This bounds the bitmap, and keeps rowBytes, the int casts below and the last-row sum small.
  if (width > kLargestPictureSide || height > kLargestPictureSide) return "wider or taller than 4096 pixels";

  BmpLayout out;
  // Where the colour masks or the colour table start: just after the info header.
  std::uint64_t tableStart = 14 + std::uint64_t{infoSize};
  if (compression == kBiRgb) {
    switch (bits) {
      case 1:
      case 4:
      case 8: out.pixels = BmpPixels::Indexed; break;
      // Uncompressed 16-bit pixels are 5-5-5 with the top bit unused, so the masks are set as if
      // the file had given them.
      case 16:
        out.pixels = BmpPixels::Masked16;
        out.masks[0] = 0x7C00, out.masks[1] = 0x03E0, out.masks[2] = 0x001F;
        break;
      case 24: out.pixels = BmpPixels::Bgr24; break;
      case 32: out.pixels = BmpPixels::Bgrx32; break;
      default: return "a bit depth other than 1, 4, 8, 16, 24 or 32";
    }
  } else if (compression == kBiBitfields && (bits == 16 || bits == 32) && !core) {
    // The masks follow a plain BITMAPINFOHEADER; later versions hold them.
    const std::uint8_t* masks = info + 40;
    // Only the 40-byte header lacks mask fields; the three masks then sit between header and
    // table, and tableStart moves 12 bytes on. Both the bytes read and the file must hold them.
    if (infoSize == 40) {
      if (size < tableStart + 12 || fileSize < tableStart + 12) return "the file ends inside its colour masks";
      masks = head + tableStart;
      tableStart += 12;
    }
    for (int i = 0; i < 3; ++i) out.masks[i] = Read32(masks + 4 * i);
    if (!UsableMasks(out.masks, static_cast<int>(bits))) return "colour masks that overlap or are not one run of bits";
    out.pixels = bits == 16 ? BmpPixels::Masked16 : BmpPixels::Masked32;
  } else {
    // Run-length compression, masks with 1 to 8 or 24 bits, and masks with a core header all end
    // here.
    return "compressed, or a bit depth its compression does not allow";
  }

  std::uint64_t tableEnd = tableStart;
  if (out.pixels == BmpPixels::Indexed) {
    // A colour count of 0 means a full table: for 8 bits that is 256 entries, of 4 bytes each in
    // the newer headers and 3 in the core one.
    const std::uint32_t entries = colorsUsed != 0 ? colorsUsed : 1u << bits;
    // As bits is at most 8 here, entries never exceeds 256, the size of palette.
    if (entries > 1u << bits) return "more colours than its bit depth can index";
    const std::uint32_t entryBytes = core ? 3 : 4;
    tableEnd = tableStart + std::uint64_t{entries} * entryBytes;
    // Checking against size as well keeps the table reads inside head.
    if (tableEnd > fileSize || tableEnd > size) return "the file ends inside its colour table";
    for (std::uint32_t i = 0; i < entries; ++i) {
      const std::uint8_t* e = head + tableStart + std::uint64_t{i} * entryBytes;
      // Table entries are stored blue, green, red.
      out.palette[i] = ToRgb565(e[2], e[1], e[0]);
    }
  }
  // Rows must start after the table, or after the header and masks when there is none.
  if (pixelOffset < tableEnd) return "its pixels start inside its header";

  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.topDown = topDown;
  out.bitsPerPixel = static_cast<int>(bits);
  out.pixelOffset = pixelOffset;
  // Rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits take 72 bits, and (72 + 31) / 32
  // * 4 = 12 bytes.
  out.rowBytes = static_cast<std::size_t>((width * bits + 31) / 32 * 4);
  // pixelOffset is below 2^32 and the product at most 16384 * 4096, so the 64-bit sum cannot wrap.
  if (pixelOffset + std::uint64_t{out.rowBytes} * out.height > fileSize) return "the file ends before its last row";
  *layout = out;
  return nullptr;
}
