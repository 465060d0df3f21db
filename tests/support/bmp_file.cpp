#include "support/bmp_file.h"

namespace {

void Put16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, unsigned value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

std::string BmpFile(int width, int height, const std::function<COLORREF(int x, int y)>& colorAt) {
  const unsigned rowBytes = (static_cast<unsigned>(width) * 3 + 3) & ~3u;
  const unsigned imageBytes = rowBytes * static_cast<unsigned>(height);
  std::string out;
  out += "BM";
  Put32(out, 14 + 40 + imageBytes);
  Put32(out, 0);
  Put32(out, 14 + 40);
  Put32(out, 40);
  Put32(out, static_cast<unsigned>(width));
  Put32(out, static_cast<unsigned>(height));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);  // no compression
  Put32(out, imageBytes);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colorAt(x, y);
      row += static_cast<char>(GetBValue(c));
      row += static_cast<char>(GetGValue(c));
      row += static_cast<char>(GetRValue(c));
    }
    row.resize(rowBytes, '\0');
    out += row;
  }
  return out;
}

std::string BmpFile(int width, int height, COLORREF color) {
  return BmpFile(width, height, [color](int, int) { return color; });
}
