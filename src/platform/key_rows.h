// Where a surface's key colour is, row by row, for keyed copies from it:
// - the ink of each row, from its first pixel without the key to its last; a
//   keyed copy leaves out what lies outside it, and whole rows of key;
// - the longest run of each row that holds no key pixel; a large keyed copy
//   copies it as plain pixels and looks for the key only in the ink around it.
// They are worked out again when the surface's pixels or its key have changed
// since the last time.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixel_blits.h"
#include "platform/pixel_memory.h"

class KeyRows {
 public:
  void Update(const PixelMemory& pixels, int width, int height, std::uint16_t key);
  // Each row's ink, empty where the row is all key.
  const PixelSpan* Ink() const { return ink_.data(); }
  // The longest run of row `y` without the key.
  PixelSpan Clear(int y) const { return clear_[y]; }

 private:
  std::vector<PixelSpan> ink_;
  std::vector<PixelSpan> clear_;
  std::uint64_t version_ = 0;  // of the pixels worked out; pixels never have version 0
  std::uint16_t key_ = 0;
};
