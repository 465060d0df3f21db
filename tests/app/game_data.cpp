/*
 * Builds the game's data files in memory and writes them into a ScratchDir: textures as 24-bit BMP
 * images, sounds as a short silent WAV, and the level as text rows. Bmp holds the only encoder.
 * Framed, Pair, PointerStrip and the lambdas in WriteGameData only choose each pixel's colour.
 * Pure green kKey marks the pixels meant to be transparent.
 */
#include "app/game_data.h"

#include <cstdint>
#include <functional>

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};
constexpr Rgb kKey{0, 255, 0};

// A 24-bit bottom-up BMP file.
std::string Bmp(int width, int height, const std::function<Rgb(int x, int y)>& pixel) {
  // Each BMP row is padded to a multiple of four bytes; for a Pair of width 209, 418 * 3 = 1254
  // bytes round up to 1256.
  const int rowBytes = (width * 3 + 3) & ~3;
  const std::uint32_t imageSize = static_cast<std::uint32_t>(rowBytes * height);
  std::string out;
  // The header fields are little-endian, so each writer appends the low byte first.
  auto u16 = [&](std::uint32_t v) { out += static_cast<char>(v & 0xFF), out += static_cast<char>((v >> 8) & 0xFF); };
  auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
  out += "BM";
  // The file size is the 54-byte header (14 file bytes and 40 info bytes) plus the padded pixel
  // rows.
  u32(54 + imageSize);
  u32(0);
  u32(54);
  u32(40);
  u32(static_cast<std::uint32_t>(width));
  u32(static_cast<std::uint32_t>(height));
  u16(1);
  u16(24);
  // These are the six remaining info fields; only the second, the image size, is non-zero.
  for (int i = 0; i < 6; ++i) u32(i == 1 ? imageSize : 0);
  // BMP stores the bottom row first, so the callback's y = 0 is the picture's top row.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      const Rgb p = pixel(x, y);
      // Each pixel is stored in blue, green, red order.
      out += static_cast<char>(p.b), out += static_cast<char>(p.g), out += static_cast<char>(p.r);
    }
    out.append(static_cast<size_t>(rowBytes - width * 3), '\0');
  }
  return out;
}

// A picture of one colour with a transparent frame of pure green one pixel wide.
std::string Framed(int width, int height, Rgb colour) {
  return Bmp(width, height, [=](int x, int y) {
    // For Framed(40, 400, ...), columns 0 and 39 and rows 0 and 399 get the key colour.
    return (x == 0 || y == 0 || x == width - 1 || y == height - 1) ? kKey : colour;
  });
}

// Two images side by side, normal at the left, highlighted at the right.
std::string Pair(int width, int height, Rgb normal, Rgb highlighted) {
  return Bmp(2 * width, height, [=](int x, int y) {
    // Only the top and bottom rows are keyed; the side columns keep the image colours.
    if (y == 0 || y == height - 1) return kKey;
    return x < width ? normal : highlighted;
  });
}

// A pointer strip of 20 frames of 38 x 27, each frame its own shade, the right
// half of every frame transparent.
std::string PointerStrip(Rgb base) {
  return Bmp(760, 27, [=](int x, int) {
    if (x % 38 >= 19) return kKey;
    // The frame index x / 38 runs from 0 to 19, so the shade runs up to 152. It is XORed into red
    // and blue only.
    const auto shade = static_cast<std::uint8_t>(8 * (x / 38));
    return Rgb{static_cast<std::uint8_t>(base.r ^ shade), base.g, static_cast<std::uint8_t>(base.b ^ shade)};
  });
}

// The smallest WAV file: a header and a few silent samples.
std::string Wav() {
  // The 64 zero bytes are 32 silent 16-bit mono samples.
  std::string data(64, '\0');
  std::string out = "RIFF";
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&](std::uint16_t v) { out += static_cast<char>(v & 0xFF), out += static_cast<char>(v >> 8); };
  // The RIFF size counts the 36 header bytes after this field plus the data.
  u32(36 + static_cast<std::uint32_t>(data.size()));
  out += "WAVEfmt ";
  u32(16);
  // The fields are PCM, mono, 22050 Hz, a byte rate of 22050 * 2 = 44100, a block of 2 bytes, and
  // 16 bits per sample.
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  out += "data";
  u32(static_cast<std::uint32_t>(data.size()));
  return out + data;
}

}  // namespace

const char kStartLevel[] =
    "0 1 0 1 0 1 0 1\n"
    "1 0 1 0 1 0 1 0\n"
    "0 1 0 1 0 1 0 1\n"
    "0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0\n"
    "2 0 2 0 2 0 2 0\n"
    "0 2 0 2 0 2 0 2\n"
    "2 0 2 0 2 0 2 0\n";

void WriteGameData(const ScratchDir& dir) {
  dir.Write("Tex/BlueWins.Tex", Framed(394, 72, {40, 60, 220}));
  dir.Write("Tex/GreenWins.Tex", Framed(406, 84, {30, 180, 60}));
  dir.Write("Tex/Tarnello.Tex", Framed(40, 400, {200, 160, 40}));
  dir.Write("Tex/Button.Tex", Bmp(80, 80, [](int x, int y) {
              if (x % 40 < 4 || y % 40 < 4) return kKey;
              return Rgb{static_cast<std::uint8_t>(x < 40 ? 50 : 60), static_cast<std::uint8_t>(y < 40 ? 70 : 200),
                         static_cast<std::uint8_t>(x < 40 ? 230 : 90)};
            }));
  dir.Write("Tex/MousePtr.Tex", PointerStrip({240, 240, 240}));
  dir.Write("Tex/MousePtrBLUE.Tex", PointerStrip({80, 80, 250}));
  dir.Write("Tex/MousePtrGREEN.Tex", PointerStrip({80, 200, 80}));
  dir.Write("Tex/Menu/Start.Tex", Pair(209, 37, {120, 0, 0}, {250, 120, 120}));
  dir.Write("Tex/Menu/Options.Tex", Pair(235, 35, {0, 0, 120}, {120, 120, 250}));
  dir.Write("Tex/Menu/Help.Tex", Pair(110, 35, {120, 120, 0}, {250, 250, 120}));
  dir.Write("Tex/Menu/Exit.Tex", Pair(192, 36, {120, 0, 120}, {250, 120, 250}));
  dir.Write("Tex/Menu/Music.Tex", Pair(148, 37, {0, 120, 120}, {120, 250, 250}));
  dir.Write("Tex/Menu/Sound.Tex", Pair(160, 36, {100, 60, 20}, {220, 160, 100}));
  dir.Write("Tex/Menu/Button.Tex", Pair(24, 24, {10, 10, 10}, {250, 250, 250}));
  dir.Write("Tex/Menu/Back.Tex", Pair(124, 37, {60, 20, 100}, {160, 100, 220}));
  dir.Write("Tex/Background.Tex", Bmp(610, 600, [](int x, int y) {
              // Division truncates toward zero, so x from 0 to 79 gives square 0: the first column
              // of squares is 80 pixels wide and the rest are 75.
              const bool dark = (((x - 5) / 75) + (y / 75)) % 2 == 1;
              return dark ? Rgb{90, 50, 20} : Rgb{230, 200, 150};
            }));
  dir.Write("Tex/BackWall.Tex", Bmp(800, 600, [](int x, int y) {
              // x / 4 reaches at most 199 and y / 3 at most 199, so both fit in a byte.
              return Rgb{static_cast<std::uint8_t>(x / 4), 40, static_cast<std::uint8_t>(y / 3)};
            }));
  dir.Write("Tex/Help.Tex", Framed(642, 470, {220, 220, 200}));
  dir.Write("Sound/BkGnd.mus", Wav());
  dir.Write("Sound/Button.aud", Wav());
}

// The rows are written as given, with no check.
void WriteLevel(const ScratchDir& dir, const std::string& rows) { dir.Write("Level/Level.dat", rows); }
