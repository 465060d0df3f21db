#include "bench_scene.h"

#include <cstdlib>
#include <cstdio>

#include "support/bmp_file.h"
#include "support/working_dir.h"

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);

// Gives varied colours so that the copies move varied values; the BYTE casts wrap, so x = 40 gives
// 280, kept as 24.
COLORREF Shade(int x, int y) { return RGB(static_cast<BYTE>(x * 7), static_cast<BYTE>(100 + y % 50), static_cast<BYTE>(x ^ y)); }

// Men: a disc in each 40 x 40 quarter.
COLORREF Man(int x, int y) {
  // dx and dy are offsets from the centre of the 40 x 40 cell. For example, x = 45, y = 3 gives
  // -15 and -17; 225 + 289 = 514 > 361, so that pixel is green.
  const int dx = x % 40 - 20, dy = y % 40 - 20;
  return dx * dx + dy * dy > 19 * 19 ? kGreen : Shade(x, y);
}

// Pointer frames: an arrow in each 38 x 27 frame.
COLORREF Arrow(int x, int y) {
  const int fx = x % 38;
  // fx is the column within its frame; the arrow is the triangle where the column is at most the
  // row, cut at 20 columns.
  return fx <= y && fx < 20 ? Shade(x, y) : kGreen;
}

// Buttons and labels: letters on a transparent ground.
COLORREF Letters(int x, int y) {
  // Green covers every third diagonal band of 3 x 4 cells, the top three rows, and rows 10 and 11
  // of each 12, so keyed blits meet many short runs.
  return (x / 3 + y / 4) % 3 == 0 || y < 3 || y % 12 > 9 ? kGreen : Shade(x, y);
}

struct Picture {
  const char* file;
  int width, height;
  COLORREF (*pixel)(int, int);
};

// In load order.
constexpr Picture kPictures[] = {
      {"Tex/BlueWins.Tex", 394, 150, Letters},     {"Tex/GreenWins.Tex", 406, 160, Letters},
      {"Tex/Tarnello.Tex", 33, 448, Letters},      {"Tex/Button.Tex", 80, 80, Man},
      {"Tex/MousePtr.Tex", 760, 27, Arrow},        {"Tex/MousePtrBLUE.Tex", 760, 27, Arrow},
      {"Tex/MousePtrGREEN.Tex", 760, 27, Arrow},   {"Tex/Menu/Start.Tex", 418, 37, Letters},
      {"Tex/Menu/Options.Tex", 470, 35, Letters},  {"Tex/Menu/Help.Tex", 220, 35, Letters},
      {"Tex/Menu/Exit.Tex", 384, 36, Letters},     {"Tex/Menu/Music.Tex", 296, 37, Letters},
      {"Tex/Menu/Sound.Tex", 320, 36, Letters},    {"Tex/Menu/Button.Tex", 48, 24, Letters},
      {"Tex/Menu/Back.Tex", 248, 37, Letters},     {"Tex/Background.Tex", 610, 600, Shade},
      {"Tex/BackWall.Tex", 800, 600, Shade},       {"Tex/Help.Tex", 642, 540, Letters},
};

void WriteStandIns(const ScratchDir& dir) {
  for (const Picture& p : kPictures) dir.Write(p.file, BmpFile(p.width, p.height, p.pixel));
}

}  // namespace

Scene::Scene() {
  game.InitDirectDraw();
  const char* data = std::getenv("TARNELLO_BENCH_DATA");
  if (data && *data) {
    // The path is made absolute because the working directory changes while loading and the
    // start-up benchmarks switch into this folder again later.
    dataDir = std::filesystem::absolute(data);
    source = data;
  } else {
    // The scratch folder is owned by the Scene, so dataDir stays valid for the whole run.
    standIns.emplace();
    WriteStandIns(*standIns);
    dataDir = standIns->path();
    source = "stand-in pictures (set TARNELLO_BENCH_DATA to a data folder for the real ones)";
  }
  {
    // The picture paths are relative; the previous directory comes back when `in` leaves this
    // block.
    WorkingDir in(dataDir);
    game.LoadTextures();
  }
  game.SetColorKeys();
  // The 38 x 27 frame size matches the arrow frames of the pointer textures.
  game.InitAnimation(game.menuPointer, 0, 20, 10, 38, 27);
  game.InitAnimation(game.bluePointer, 1, 20, 10, 38, 27);
  game.InitAnimation(game.greenPointer, 2, 20, 10, 38, 27);
  // The opening position: twelve men a side on the dark squares.
  for (int r = 0; r < BoardSize; ++r) {
    for (int c = 0; c < BoardSize; ++c) {
      const bool dark = (r + c) % 2 == 1;
      // A dark square has r + c odd. For example, r = 0, c = 1 is dark with r < 3, so it is blue;
      // light squares and the middle rows stay empty.
      game.board[r][c] = !dark ? CellEmpty : r < 3 ? CellBlue : r > 4 ? CellGreen : CellEmpty;
    }
  }
}

Scene::~Scene() { game.ReleaseAll(); }

// The list follows kPictures, so SDL loads exactly the files the game loaded, in its order.
std::vector<std::string> TextureFiles() {
  std::vector<std::string> files;
  for (const Picture& p : kPictures) files.push_back(p.file);
  return files;
}
