// The eighteen pictures under data/, loaded as the game loads them: each has the size the
// screen layout reads from it, pure green where it is meant to be see-through, and no drawn
// colour that the 16-bit display would take for the colour key.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi_objects.h"
#include "platform/rgb565.h"
#include "support/test_host.h"
#include "support/working_dir.h"

namespace {

constexpr std::uint16_t kKey = ToRgb565(0, 255, 0);

// A drawn colour this close to pure green (red and blue below 24, green 232 or more) is one
// small slip away from turning see-through, so none may be used.
bool NearKey(std::uint16_t p) {
  return (p >> 11) < 3 && ((p >> 5) & 0x3F) >= 58 && (p & 0x1F) < 3;
}

struct Spot {
  int x;
  int y;
};

struct Size {
  int width;
  int height;
};

struct TextureCase {
  const char* path;
  bool keyed;
  Size least;
  Size most;
  // The picture is a grid of images (two halves of a button, four men, twenty frames), each
  // of which has something drawn and something see-through.
  int across = 1;
  int down = 1;
  std::vector<Spot> clear = {};
  std::vector<Spot> drawn = {};
};

void PrintTo(const TextureCase& t, std::ostream* os) { *os << t.path; }

TextureCase Exact(const char* path, bool keyed, Size size, int across = 1, int down = 1) {
  return {path, keyed, size, size, across, down};
}

// A picture drawn whole at (x, y): blits never clip, so it must stay on the 800 x 600 screen.
TextureCase DrawnAt(const char* path, bool keyed, int x, int y, Size least = {1, 1}) {
  return {path, keyed, least, {800 - x, 600 - y}};
}

std::vector<Spot> Corners(int x0, int y0, int w, int h) {
  return {{x0, y0}, {x0 + w - 1, y0}, {x0, y0 + h - 1}, {x0 + w - 1, y0 + h - 1}};
}

TextureCase Button(const char* path, Size image) {
  TextureCase t = Exact(path, true, {2 * image.width, image.height}, 2);
  t.clear = Corners(0, 0, image.width, image.height);
  for (const Spot& s : Corners(image.width, 0, image.width, image.height)) t.clear.push_back(s);
  return t;
}

// Pointer strips: the arrow's tip is the hot spot, the top-left pixel of every frame.
TextureCase Pointer(const char* path) {
  TextureCase t = Exact(path, true, {760, 27}, 20);
  for (int f = 0; f < 20; ++f) {
    t.drawn.push_back({38 * f, 0});
    t.clear.push_back({38 * f + 37, 0});
    t.clear.push_back({38 * f, 26});
  }
  return t;
}

// Men are round: the corners of each 40 x 40 image are see-through, the middle is drawn.
TextureCase Men() {
  TextureCase t = Exact("Tex\\Button.Tex", true, {80, 80}, 2, 2);
  for (int x0 : {0, 40}) {
    for (int y0 : {0, 40}) {
      for (const Spot& s : Corners(x0, y0, 40, 40)) t.clear.push_back(s);
      t.drawn.push_back({x0 + 20, y0 + 20});
    }
  }
  return t;
}

// A banner whose top-left corner is a turn label: the label must show something there.
TextureCase Banner(const char* path, int x, int y, Size label) {
  TextureCase t = DrawnAt(path, true, x, y, label);
  t.drawn = {{label.width / 2, label.height / 2}};
  return t;
}

std::vector<TextureCase> Cases() {
  TextureCase checkBox = Exact("Tex\\Menu\\Button.Tex", true, {48, 24}, 2);
  checkBox.clear = Corners(0, 0, 24, 24);
  for (const Spot& s : Corners(24, 0, 24, 24)) checkBox.clear.push_back(s);
  return {
      Banner("Tex\\BlueWins.Tex", 203, 284, {121, 36}),
      Banner("Tex\\GreenWins.Tex", 197, 278, {135, 45}),
      DrawnAt("Tex\\Tarnello.Tex", true, 742, 98),
      Men(),
      Pointer("Tex\\MousePtr.Tex"),
      Pointer("Tex\\MousePtrBLUE.Tex"),
      Pointer("Tex\\MousePtrGREEN.Tex"),
      Button("Tex\\Menu\\Start.Tex", {209, 37}),
      Button("Tex\\Menu\\Options.Tex", {235, 35}),
      Button("Tex\\Menu\\Help.Tex", {110, 35}),
      Button("Tex\\Menu\\Exit.Tex", {192, 36}),
      Button("Tex\\Menu\\Music.Tex", {148, 37}),
      Button("Tex\\Menu\\Sound.Tex", {160, 36}),
      checkBox,
      Button("Tex\\Menu\\Back.Tex", {124, 37}),
      // The board's squares span x 100..700 and y 0..600 of the screen.
      DrawnAt("Tex\\Background.Tex", false, 95, 0, {605, 600}),
      Exact("Tex\\BackWall.Tex", false, {800, 600}),
      DrawnAt("Tex\\Help.Tex", true, 79, 30),
  };
}

struct BitmapDeleter {
  void operator()(Bitmap* b) const { DeleteObject(b); }
};
using LoadedBitmap = std::unique_ptr<Bitmap, BitmapDeleter>;

LoadedBitmap Load(const char* path) {
  WorkingDir in(TARNELLO_DATA_DIR);
  HANDLE handle = LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
  return LoadedBitmap(static_cast<Bitmap*>(handle));
}

std::uint16_t PixelAt(const Bitmap& b, Spot s) {
  return b.Row(s.y)[s.x];
}

class TextureFile : public testing::TestWithParam<TextureCase> {
 protected:
  TestHost testHost;
};

TEST_P(TextureFile, HasTheSizeTheLayoutReads) {
  const TextureCase& t = GetParam();
  LoadedBitmap bitmap = Load(t.path);
  ASSERT_NE(bitmap, nullptr) << t.path << " does not load";
  EXPECT_GE(bitmap->width, t.least.width);
  EXPECT_GE(bitmap->height, t.least.height);
  EXPECT_LE(bitmap->width, t.most.width);
  EXPECT_LE(bitmap->height, t.most.height);
}

TEST_P(TextureFile, KeysOnlyWhereSeeThrough) {
  const TextureCase& t = GetParam();
  LoadedBitmap bitmap = Load(t.path);
  ASSERT_NE(bitmap, nullptr) << t.path << " does not load";
  const Bitmap& b = *bitmap;

  int nearKey = 0;
  for (std::uint16_t p : b.Pixels()) nearKey += p != kKey && NearKey(p);
  EXPECT_EQ(nearKey, 0) << "drawn pixels in a colour the display may take for the key";

  if (!t.keyed) {
    int green = 0;
    for (std::uint16_t p : b.Pixels()) green += p == kKey;
    EXPECT_EQ(green, 0) << "an opaque picture shows its pure green as green";
    return;
  }

  const int w = b.width / t.across;
  const int h = b.height / t.down;
  for (int i = 0; i < t.across; ++i) {
    for (int j = 0; j < t.down; ++j) {
      int clear = 0;
      for (int y = j * h; y < (j + 1) * h; ++y) {
        for (int x = i * w; x < (i + 1) * w; ++x) clear += PixelAt(b, {x, y}) == kKey;
      }
      EXPECT_GT(clear, 0) << "image " << i << ", " << j << " has nothing see-through";
      EXPECT_LT(clear, w * h) << "image " << i << ", " << j << " is empty";
    }
  }
  for (const Spot& s : t.clear) {
    EXPECT_EQ(PixelAt(b, s), kKey) << "(" << s.x << ", " << s.y << ") should be see-through";
  }
  for (const Spot& s : t.drawn) {
    EXPECT_NE(PixelAt(b, s), kKey) << "(" << s.x << ", " << s.y << ") should be drawn";
  }
}

std::string CaseName(const testing::TestParamInfo<TextureCase>& info) {
  std::string name;
  for (const char* p = info.param.path; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Data, TextureFile, testing::ValuesIn(Cases()), CaseName);

// Men stand on the squares where row + column is odd, so those squares must be the dark ones,
// and the board picture must put its squares on the cells that clicks are tested against.
TEST(BoardTexture, DarkSquaresAreTheOnesMenStandOn) {
  TestHost testHost;
  LoadedBitmap board = Load("Tex\\Background.Tex");
  ASSERT_NE(board, nullptr);
  auto brightness = [&](int row, int col) {
    long sum = 0;
    // The square's inside on the screen, from (100 + 75c, 75r), less a small border.
    for (int y = 75 * row + 5; y < 75 * row + 70; ++y) {
      for (int x = 100 + 75 * col + 5 - 95; x < 100 + 75 * col + 70 - 95; ++x) {
        const std::uint16_t p = PixelAt(*board, {x, y});
        sum += Red8(p) + Green8(p) + Blue8(p);
      }
    }
    return sum;
  };
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c + 1 < 8; ++c) {
      const bool darkHere = (r + c) % 2 == 1;
      EXPECT_EQ(brightness(r, c) < brightness(r, c + 1), darkHere) << "row " << r << ", column " << c;
    }
  }
}

}  // namespace
