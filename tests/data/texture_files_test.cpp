// The eighteen pictures under data/, loaded as the game loads them: each has the size the
// screen layout reads from it, pure green where it is meant to be see-through, and no drawn
// colour that the 16-bit display would take for the colour key. The sizes and kinds come from
// the table the data tools check their output against (tools/datagen/textures.txt).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi_objects.h"
#include "platform/rgb565.h"
#include "rules/board_layout.h"
#include "support/source_tree.h"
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

// One row of the texture table that the data tools share with this test.
struct TextureCase {
  std::string path;
  Size least;
  Size most;
  // The picture is a grid of images (two halves of a button, four men, twenty frames), each
  // of which has something drawn and something see-through.
  int across = 1;
  int down = 1;
  std::string kind;
  bool keyed() const { return kind != "opaque"; }
};

void PrintTo(const TextureCase& t, std::ostream* os) { *os << t.path; }

struct Table {
  std::vector<TextureCase> rows;
  std::vector<std::string> errors;
};

bool ReadPair(const std::string& text, int* a, int* b) {
  char x = 0;
  std::istringstream in(text);
  return in >> *a >> x >> *b && x == 'x' && (in >> std::ws).eof();
}

Table ReadTable() {
  Table table;
  const std::filesystem::path file = SourceTree() / "tools" / "datagen" / "textures.txt";
  std::ifstream in(file);
  if (!in) table.errors.push_back("cannot read " + file.string());
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream fields(line.substr(0, line.find('#')));
    std::string least, most, grid, rest;
    TextureCase t;
    if (!(fields >> t.path)) continue;
    const bool ok = fields >> least >> most >> grid >> t.kind && !(fields >> rest) &&
                    ReadPair(least, &t.least.width, &t.least.height) &&
                    ReadPair(most, &t.most.width, &t.most.height) && ReadPair(grid, &t.across, &t.down) &&
                    std::set<std::string>{"opaque", "picture", "button", "men", "pointer", "banner"}.count(t.kind);
    if (ok) {
      table.rows.push_back(t);
    } else {
      table.errors.push_back(file.string() + ":" + std::to_string(number) + ": " + line);
    }
  }
  return table;
}

const Table& TheTable() {
  static const Table table = ReadTable();
  return table;
}

std::vector<Spot> Corners(int x0, int y0, int w, int h) {
  return {{x0, y0}, {x0 + w - 1, y0}, {x0, y0 + h - 1}, {x0 + w - 1, y0 + h - 1}};
}

// Where a picture of its kind must be see-through, and where it must be drawn.
void KeySpots(const TextureCase& t, int w, int h, std::vector<Spot>* clear, std::vector<Spot>* drawn) {
  const int iw = w / t.across, ih = h / t.down;
  std::vector<Spot> images;
  for (int j = 0; j < t.down; ++j) {
    for (int i = 0; i < t.across; ++i) images.push_back({i * iw, j * ih});
  }
  if (t.kind == "picture" || t.kind == "banner") *clear = Corners(0, 0, w, h);
  if (t.kind == "button" || t.kind == "men") {
    for (const Spot& image : images) {
      for (const Spot& s : Corners(image.x, image.y, iw, ih)) clear->push_back(s);
    }
  }
  if (t.kind == "men") {
    for (const Spot& image : images) drawn->push_back({image.x + iw / 2, image.y + ih / 2});
  }
  if (t.kind == "pointer") {
    // The arrow's tip, the hot spot, is each frame's top-left pixel.
    for (const Spot& image : images) {
      clear->push_back({image.x + iw - 1, 0});
      clear->push_back({image.x, h - 1});
      drawn->push_back({image.x, 0});
      drawn->push_back({image.x + 3, 10});
    }
  }
  if (t.kind == "banner") {
    // The turn label is cut out of the banner's corner: nothing of the banner may show
    // around the label's rounded plate.
    const int lw = t.least.width, lh = t.least.height;
    for (const Spot& s : std::initializer_list<Spot>{{lw - 1, 0}, {0, lh - 1}, {lw - 1, lh - 1}, {lw - 2, lh - 2},
                                                      {lw, lh / 2}}) {
      clear->push_back(s);
    }
    drawn->push_back({lw / 2, lh / 2});
    drawn->push_back({w / 2, (lh + h) / 2});
  }
}

struct BitmapDeleter {
  void operator()(Bitmap* b) const { DeleteObject(b); }
};
using LoadedBitmap = std::unique_ptr<Bitmap, BitmapDeleter>;

LoadedBitmap Load(const std::string& path) {
  WorkingDir in(TARNELLO_DATA_DIR);
  HANDLE handle = LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE);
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
  EXPECT_EQ(bitmap->width % t.across, 0) << "the images of the grid differ in width";
  EXPECT_EQ(bitmap->height % t.down, 0) << "the images of the grid differ in height";
}

TEST_P(TextureFile, KeysOnlyWhereSeeThrough) {
  const TextureCase& t = GetParam();
  LoadedBitmap bitmap = Load(t.path);
  ASSERT_NE(bitmap, nullptr) << t.path << " does not load";
  const Bitmap& b = *bitmap;

  int nearKey = 0;
  for (std::uint16_t p : b.Pixels()) nearKey += p != kKey && NearKey(p);
  EXPECT_EQ(nearKey, 0) << "drawn pixels in a colour the display may take for the key";

  if (!t.keyed()) {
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
  std::vector<Spot> clearSpots, drawnSpots;
  KeySpots(t, b.width, b.height, &clearSpots, &drawnSpots);
  for (const Spot& s : clearSpots) {
    EXPECT_EQ(PixelAt(b, s), kKey) << "(" << s.x << ", " << s.y << ") should be see-through";
  }
  for (const Spot& s : drawnSpots) {
    EXPECT_NE(PixelAt(b, s), kKey) << "(" << s.x << ", " << s.y << ") should be drawn";
  }
}

std::string CaseName(const testing::TestParamInfo<TextureCase>& info) {
  std::string name;
  for (char c : info.param.path) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Data, TextureFile, testing::ValuesIn(TheTable().rows), CaseName);

TEST(TextureTable, NamesEachOfTheEighteenPicturesOnce) {
  const Table& table = TheTable();
  EXPECT_TRUE(table.errors.empty()) << testing::PrintToString(table.errors);
  std::set<std::string> names;
  for (const TextureCase& t : table.rows) names.insert(t.path);
  EXPECT_EQ(table.rows.size(), 18u);
  EXPECT_EQ(names.size(), table.rows.size());
}

// Men stand on the squares where row + column is odd, so those squares must be the dark ones,
// and the board picture must put its squares on the cells that clicks are tested against.
TEST(BoardTexture, DarkSquaresAreTheOnesMenStandOn) {
  TestHost testHost;
  LoadedBitmap board = Load("Tex\\Background.Tex");
  ASSERT_NE(board, nullptr);
  auto brightness = [&](int row, int col) {
    long sum = 0;
    // The square's inside, less a small border, where the picture lies on the screen.
    const POINT cell = CellTopLeft(row, col);
    const int left = cell.x - BoardPictureLeft, top = cell.y - BoardPictureTop;
    for (int y = top + 5; y < top + BoardCellSize - 5; ++y) {
      for (int x = left + 5; x < left + BoardCellSize - 5; ++x) {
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
