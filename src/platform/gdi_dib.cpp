// Reading a display-compatible bitmap as a device-independent bitmap. The
// display has no palette, so the indexed formats use fixed colour tables; the
// 24-bit format widens RGB565 by bit replication, so white stays white.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/gdi_objects.h"
#include "platform/host.h"
#include "platform/rgb565.h"

namespace {

struct Rgb {
  BYTE r, g, b;
};

// The 16 standard colours of a 4-bit display, in their usual order.
constexpr Rgb kStandard16[16] = {
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};
constexpr Rgb kBlackWhite[2] = {{0, 0, 0}, {255, 255, 255}};

BYTE Widen3(unsigned v) { return static_cast<BYTE>((v << 5) | (v << 2) | (v >> 1)); }

// Entry i of the 8-bit table: 3 bits of red, 3 of green, 2 of blue.
Rgb Level332(unsigned i) { return Rgb{Widen3((i >> 5) & 7), Widen3((i >> 2) & 7), static_cast<BYTE>((i & 3) * 85)}; }

unsigned Index332(std::uint16_t p) {
  return (Red8(p) & 0xE0u) | ((Green8(p) & 0xE0u) >> 3) | (Blue8(p) >> 6);
}

unsigned Nearest(std::uint16_t p, const Rgb* table, unsigned count) {
  const int r = Red8(p), g = Green8(p), b = Blue8(p);
  unsigned best = 0;
  int bestDistance = 1 << 30;
  for (unsigned i = 0; i < count; ++i) {
    const int dr = r - table[i].r, dg = g - table[i].g, db = b - table[i].b;
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

void WriteColorTable(unsigned bitCount, RGBQUAD* table) {
  const unsigned count = 1u << bitCount;
  for (unsigned i = 0; i < count; ++i) {
    const Rgb c = bitCount == 1 ? kBlackWhite[i] : bitCount == 4 ? kStandard16[i] : Level332(i);
    table[i] = RGBQUAD{c.b, c.g, c.r, 0};
  }
}

unsigned ColorIndex(std::uint16_t p, unsigned bitCount) {
  if (bitCount == 8) return Index332(p);
  return bitCount == 4 ? Nearest(p, kStandard16, 16) : Nearest(p, kBlackWhite, 2);
}

// Every RGB565 value widened to blue, green, red: one look-up per pixel.
struct Bgr {
  BYTE b, g, r;
};
const std::array<Bgr, 65536>& WideColors() {
  static const std::array<Bgr, 65536> table = [] {
    std::array<Bgr, 65536> t{};
    for (unsigned p = 0; p < t.size(); ++p) {
      const auto v = static_cast<std::uint16_t>(p);
      t[p] = Bgr{Blue8(v), Green8(v), Red8(v)};
    }
    return t;
  }();
  return table;
}

// One row; `out` holds `stride` bytes, the padding at its end becomes zero.
void ConvertRow(const std::uint16_t* row, int width, unsigned bitCount, BYTE* out, size_t stride) {
  if (bitCount == 24) {
    const Bgr* wide = WideColors().data();
    for (int x = 0; x < width; ++x) {
      const Bgr& c = wide[row[x]];
      out[0] = c.b;
      out[1] = c.g;
      out[2] = c.r;
      out += 3;
    }
    std::memset(out, 0, stride - static_cast<size_t>(width) * 3);
    return;
  }
  // Indexed: the leftmost pixel goes into the highest bits of its byte.
  std::memset(out, 0, stride);
  for (int x = 0; x < width; ++x) {
    const size_t bit = static_cast<size_t>(x) * bitCount;
    out[bit / 8] |= static_cast<BYTE>(ColorIndex(row[x], bitCount) << (8 - bitCount - bit % 8));
  }
}

}  // namespace

int GetDIBits(HDC dc, HBITMAP bitmap, UINT startLine, UINT lines, void* bits, BITMAPINFO* info, UINT usage) {
  if (!host().Call("GetDIBits") || !dc || !bitmap || !info || usage != DIB_RGB_COLORS) return 0;
  BITMAPINFOHEADER& header = info->bmiHeader;
  const unsigned bitCount = header.biBitCount;
  if (header.biSize != sizeof(BITMAPINFOHEADER) || header.biCompression != BI_RGB ||
      (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)) {
    return 0;
  }
  const int height = std::abs(header.biHeight);
  if (header.biWidth != bitmap->width || height != bitmap->height) return 0;
  // The colour table behind the header has room for the colours it says it uses.
  const DWORD colors = bitCount <= 8 ? 1u << bitCount : 0;
  if (colors && header.biClrUsed != 0 && header.biClrUsed != colors) return 0;

  const size_t stride = (static_cast<size_t>(bitCount) * bitmap->width + 31) / 32 * 4;
  header.biSizeImage = static_cast<DWORD>(stride * height);
  if (colors) WriteColorTable(bitCount, reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(info) + header.biSize));
  if (!bits) return height;

  if (startLine >= static_cast<UINT>(height)) return 0;
  const UINT count = std::min<UINT>(lines, static_cast<UINT>(height) - startLine);
  const bool bottomUp = header.biHeight > 0;
  auto* out = static_cast<BYTE*>(bits);
  for (UINT i = 0; i < count; ++i) {
    const int line = static_cast<int>(startLine + i);
    const int row = bottomUp ? height - 1 - line : line;
    ConvertRow(bitmap->Row(row), bitmap->width, bitCount, out + i * stride, stride);
  }
  return static_cast<int>(count);
}
