// The layout rules of a packed DIB: how many colours its table holds, how many
// bytes the table and the rows take.
#include <cstddef>
#include <cstring>

#include "capture/screen_capture.h"

namespace {
template <class T>
T FieldAt(const void* header, std::size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const BYTE*>(header) + offset, sizeof value);
  return value;
}

bool IsCoreHeader(const void* header) {
  return FieldAt<DWORD>(header, 0) == sizeof(BITMAPCOREHEADER);
}
}  // namespace

WORD DibColorCount(const void* header) {
  WORD bitCount;
  if (IsCoreHeader(header)) {
    bitCount = FieldAt<WORD>(header, offsetof(BITMAPCOREHEADER, bcBitCount));
  } else {
    const DWORD used = FieldAt<DWORD>(header, offsetof(BITMAPINFOHEADER, biClrUsed));
    if (used != 0) return static_cast<WORD>(used);
    bitCount = FieldAt<WORD>(header, offsetof(BITMAPINFOHEADER, biBitCount));
  }
  switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

WORD DibPaletteBytes(const void* header) {
  // A core header's table has 3-byte entries (blue, green, red), an info
  // header's 4-byte ones.
  const unsigned entryBytes = IsCoreHeader(header) ? 3 : sizeof(RGBQUAD);
  return static_cast<WORD>(DibColorCount(header) * entryBytes);
}

DWORD DibImageBytes(const BITMAPINFOHEADER& header) {
  const DWORD rowBytes = (static_cast<DWORD>(header.biBitCount) * static_cast<DWORD>(header.biWidth) + 31) / 32 * 4;
  return rowBytes * static_cast<DWORD>(header.biHeight);
}
