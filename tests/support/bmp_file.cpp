/*
 * Builds Windows BMP files in memory for tests: a well-formed 24-bit picture from a colour
 * function or a single colour, a file assembled from BmpParts whose header fields may take any
 * value, and a small RLE file that declares a very large picture. All multi-byte fields are
 * written low byte first through Put16 and Put32.
 */
#include "support/bmp_file.h"

namespace {

// Writes the low 16 bits, low byte first; any higher bits are dropped.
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
  // Each row is padded to a multiple of 4 bytes: width 5 needs 15 bytes and is stored in 16.
  const unsigned rowBytes = (static_cast<unsigned>(width) * 3 + 3) & ~3u;
  const unsigned imageBytes = rowBytes * static_cast<unsigned>(height);
  std::string out;
  out += "BM";
  // File header: "BM", the total size, a zero reserved field and the pixel offset, since the
  // pixels follow the 14-byte file header and the 40-byte info header directly.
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
  // Rows are written from y = height - 1 down to 0, so with the positive height written above,
  // colorAt's y = 0 is the top row of the picture.
  for (int y = height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      const COLORREF c = colorAt(x, y);
      row += static_cast<char>(GetBValue(c));
      row += static_cast<char>(GetGValue(c));
      // Each pixel is stored as blue, green, red.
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

std::string BmpFile(const BmpParts& p) {
  std::string info;
  Put32(info, p.headerSize);
  // A 12-byte header is the short form, with 16-bit width and height and no compression or size
  // fields.
  if (p.headerSize == 12) {
    Put16(info, static_cast<unsigned>(p.width));
    Put16(info, static_cast<unsigned>(p.height));
    Put16(info, p.planes);
    Put16(info, p.bitCount);
  } else {
    Put32(info, static_cast<unsigned>(p.width));
    Put32(info, static_cast<unsigned>(p.height));
    Put16(info, p.planes);
    Put16(info, p.bitCount);
    Put32(info, p.compression);
    Put32(info, static_cast<unsigned>(p.rows.size()));
    Put32(info, 2835);
    Put32(info, 2835);
    Put32(info, p.colorsUsed);
    Put32(info, 0);
    // Longer headers carry the masks inside them; resize then pads with zeros up to headerSize or
    // cuts the header down to it.
    if (p.headerSize > 40) {
      for (std::uint32_t m : p.masks) Put32(info, m);
    }
    info.resize(p.headerSize, '\0');
  }
  std::string masks;
  // With the 40-byte header the masks, if any, follow it as separate fields before the colour
  // table.
  if (p.headerSize == 40) {
    for (std::uint32_t m : p.masks) Put32(masks, m);
  }
  const auto offset = static_cast<unsigned>(14 + info.size() + masks.size() + p.colorTable.size());
  std::string out = "BM";
  Put32(out, static_cast<unsigned>(offset + p.rows.size()));
  Put32(out, 0);
  // pixelOffset lets a test set the offset to any value; without it the offset is where the rows
  // really start.
  Put32(out, p.pixelOffset.value_or(offset));
  return out + info + masks + p.colorTable + p.rows;
}

std::string HugeRleBmpFile() {
  BmpParts p;
  // A 16000 by 16000 picture with a 1024-byte colour table and four bytes of pixel data, so the
  // file stays small while its declared size is large.
  p.width = p.height = 16000;
  p.bitCount = 8;
  p.compression = 1;
  p.colorTable = std::string(1024, '\x10');
  p.rows = std::string("\0\0\0\1", 4);  // end of line, end of picture
  return BmpFile(p);
}
