/*
 * Converts one file row at a time into RGB565 for LoadBmpFile. The constructor keeps a reference
 * to the layout, which must outlive the converter, and for masked pixels builds a table per colour
 * mapping the colour's top bits, up to 8, straight to its bits in RGB565. Convert picks a path by
 * pixel kind: whole-word loads for BGR pixels, bit extraction into the palette for indexed ones,
 * and three table lookups per pixel for masked ones.
 */
#include "platform/bmp_rows.h"

#include <bit>
#include <cstring>

#include "platform/rgb565.h"

namespace {

// A pixel stored blue, green, red, in the low three bytes of `p`.
inline std::uint16_t FromBgr(std::uint32_t p) {
  // Keeps the top 5, 6 and 5 bits: red in bits 16-23 shifted by 8 lands under 0xF800, green in
  // 8-15 shifted by 5 under 0x07E0, blue shifted by 3 under 0x001F; the fourth byte falls outside
  // every mask.
  return static_cast<std::uint16_t>(((p >> 8) & 0xF800) | ((p >> 5) & 0x07E0) | ((p >> 3) & 0x001F));
}

inline std::uint32_t Load32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  // The file is little-endian, so a big-endian host swaps the bytes to keep blue in the lowest
  // byte.
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  return v;
}

// `value` of `width` bits widened to 8 by repeating its bits, as 5 and 6 bit
// colours are.
unsigned Widen(unsigned value, int width) {
  unsigned wide = 0;
  int filled = 0;
  // For 5-bit 0b10110, two rounds give 0b1011010110 with filled at 10, and shifting off 2 leaves
  // 0b10110101.
  for (; filled < 8; filled += width) wide = (wide << width) | value;
  return wide >> (filled - 8);
}

}  // namespace

BmpRowConverter::BmpRowConverter(const BmpLayout& layout) : layout_(layout) {
  if (layout.pixels != BmpPixels::Masked16 && layout.pixels != BmpPixels::Masked32) return;
  for (int c = 0; c < 3; ++c) {
    const std::uint32_t m = layout.masks[c];
    // The masks passed UsableMasks, so each is one nonzero run and popcount is its width.
    const int width = __builtin_popcount(m);
    const int kept = width < 8 ? width : 8;
    Channel& ch = channels_[c];
    // Wider channels keep only their top 8 bits: a 10-bit mask at bit 20 gives shift 22 and mask
    // 0xFF; narrower ones keep all their bits.
    ch.shift = __builtin_ctz(m) + width - kept;
    ch.mask = (1u << kept) - 1;
    for (unsigned v = 0; v <= ch.mask; ++v) {
      const unsigned wide = Widen(v, kept);
      // Each value is widened to 8 bits, then cut to 5 or 6 bits in red, green or blue's place;
      // the table has mask + 1 entries, at most 256.
      ch.bits[v] = static_cast<std::uint16_t>(c == 0 ? (wide >> 3) << 11 : c == 1 ? (wide >> 2) << 5 : wide >> 3);
    }
  }
}

void BmpRowConverter::Convert(const std::uint8_t* row, std::uint16_t* out) const {
  const int width = layout_.width;
  switch (layout_.pixels) {
    case BmpPixels::Bgr24:
      // Four bytes at a time; the last pixel's fourth byte may lie past the row.
      for (int x = 0; x < width - 1; ++x) out[x] = FromBgr(Load32(row + 3 * x));
      // The last pixel is read byte by byte, so no load passes the row's end; with width 1 the
      // loop does not run.
      out[width - 1] = ToRgb565(row[3 * width - 1], row[3 * width - 2], row[3 * width - 3]);
      break;
    case BmpPixels::Bgrx32:
      for (int x = 0; x < width; ++x) out[x] = FromBgr(Load32(row + 4 * x));
      break;
    case BmpPixels::Indexed: {
      // The leftmost pixel is in the byte's highest bits.
      const int bits = layout_.bitsPerPixel;
      // 1, 4 or 8 bits give 8, 2 or 1 pixels per byte; at 4 bits pixel 1 has shift 8 - 4 * 2 = 0,
      // the low nibble of byte 0.
      const int perByte = 8 / bits;
      const unsigned index = (1u << bits) - 1;
      for (int x = 0; x < width; ++x) {
        const int shift = 8 - bits * (x % perByte + 1);
        out[x] = layout_.palette[(row[x / perByte] >> shift) & index];
      }
      break;
    }
    case BmpPixels::Masked16:
    case BmpPixels::Masked32: ConvertMasked(row, out); break;
  }
}

void BmpRowConverter::ConvertMasked(const std::uint8_t* row, std::uint16_t* out) const {
  const bool wide = layout_.pixels == BmpPixels::Masked32;
  for (int x = 0; x < layout_.width; ++x) {
    // Bytes are joined little-endian on any host; the top byte is widened to 32 bits before the
    // shift by 24.
    const std::uint32_t p = wide ? row[4 * x] | row[4 * x + 1] << 8 | row[4 * x + 2] << 16 |
                                       static_cast<std::uint32_t>(row[4 * x + 3]) << 24
                                 : row[2 * x] | row[2 * x + 1] << 8;
    std::uint16_t pixel = 0;
    // Each channel's bits sit in a different place in RGB565, so or-ing the three lookups builds
    // the pixel.
    for (const Channel& ch : channels_) pixel |= ch.bits[(p >> ch.shift) & ch.mask];
    out[x] = pixel;
  }
}
