/*
 * Scans each row for its ink and its longest key-free run, and does it again only when the pixels'
 * version or the key has changed.
 */
#include "platform/key_rows.h"

void KeyRows::Update(const PixelMemory& pixels, int width, int height, std::uint16_t key) {
  if (version_ == pixels.Version() && key_ == key) return;
  ink_.assign(static_cast<size_t>(height), PixelSpan{0, 0});
  clear_.assign(static_cast<size_t>(height), PixelSpan{0, 0});
  const std::uint16_t* row = pixels.Read();
  for (int y = 0; y < height; ++y, row += width) {
    PixelSpan& best = clear_[y];
    int begin = 0;
    for (int x = 0; x <= width; ++x) {
      // x == width ends the last run as a key pixel would; with the key only at x=2 of 5, runs
      // [0,2) and [3,5) tie and the first one stays.
      if (x < width && row[x] != key) continue;
      if (x - begin > best.end - best.begin) best = PixelSpan{begin, x};
      begin = x + 1;
    }
    int first = 0, last = width;
    while (first < width && row[first] == key) ++first;
    while (last > first && row[last - 1] == key) --last;
    ink_[y] = PixelSpan{first, last};
  }
  version_ = pixels.Version();
  key_ = key;
}
