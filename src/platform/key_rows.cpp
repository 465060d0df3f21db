#include "platform/key_rows.h"

void KeyRows::Update(const PixelMemory& pixels, int width, int height, std::uint16_t key) {
  if (known_ && version_ == pixels.Version() && key_ == key && static_cast<int>(first_.size()) == height) return;
  first_.assign(static_cast<size_t>(height), width);
  last_.assign(static_cast<size_t>(height), -1);
  const std::uint16_t* row = pixels.Read();
  for (int y = 0; y < height; ++y, row += width) {
    for (int x = 0; x < width; ++x) {
      if (row[x] == key) {
        if (first_[y] == width) first_[y] = x;
        last_[y] = x;
      }
    }
  }
  version_ = pixels.Version();
  key_ = key;
  known_ = true;
}
