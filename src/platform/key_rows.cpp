#include "platform/key_rows.h"

void KeyRows::Update(const PixelMemory& pixels, int width, int height, std::uint16_t key) {
  if (version_ == pixels.Version() && key_ == key) return;
  runs_.assign(static_cast<size_t>(height), Run{0, 0});
  const std::uint16_t* row = pixels.Read();
  for (int y = 0; y < height; ++y, row += width) {
    Run& best = runs_[y];
    int begin = 0;
    for (int x = 0; x <= width; ++x) {
      if (x < width && row[x] != key) continue;
      if (x - begin > best.end - best.begin) best = Run{begin, x};
      begin = x + 1;
    }
  }
  version_ = pixels.Version();
  key_ = key;
}
