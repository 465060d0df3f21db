// Where a surface's key colour is not, row by row: the longest run of pixels
// of each row that holds no key pixel. A keyed copy copies those runs as plain
// rows, and looks for the key only around them; in a large picture that is
// most of it. It is worked out again when the surface's pixels or its key have
// changed since the last time.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixel_memory.h"

class KeyRows {
 public:
  struct Run {
    int begin, end;  // columns [begin, end); empty when the row is all key
  };

  void Update(const PixelMemory& pixels, int width, int height, std::uint16_t key);
  // The longest run of row `y` without the key.
  Run Clear(int y) const { return runs_[y]; }

 private:
  std::vector<Run> runs_;
  std::uint64_t version_ = 0;  // of the pixels worked out; pixels never have version 0
  std::uint16_t key_ = 0;
};
