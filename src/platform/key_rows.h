// Where a surface's key colour lies, row by row: the first and the last key
// pixel of each row. A keyed copy copies the rows that hold no key pixel as
// plain rows, which is most of a large picture. It is worked out again when
// the surface's pixels or its key have changed since the last time.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixel_memory.h"

class KeyRows {
 public:
  void Update(const PixelMemory& pixels, int width, int height, std::uint16_t key);
  // Whether row `y` holds a key pixel in columns [left, right).
  bool Keyed(int y, int left, int right) const { return first_[y] < right && last_[y] >= left; }

 private:
  std::vector<int> first_;  // the width where a row has none
  std::vector<int> last_;   // -1 where a row has none
  std::uint64_t version_ = 0;
  std::uint16_t key_ = 0;
  bool known_ = false;
};
