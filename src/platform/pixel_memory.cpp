/*
 * Holds pixels in a shared block that Share points at and Write copies when it is shared; a Black
 * start is zeroed only on the first Read, Write or Share.
 */
#include "platform/pixel_memory.h"

#include <algorithm>
#include <cstring>
#include <utility>

std::uint64_t PixelMemory::lastVersion_ = 0;

PixelMemory::PixelMemory(std::size_t count, Start start)
    : block_(new std::uint16_t[count]), clearPending_(start == Start::Black), count_(count), version_(++lastVersion_) {}

void PixelMemory::Clear() const {
  std::fill_n(block_.get(), count_, std::uint16_t{0});
  clearPending_ = false;
}

void PixelMemory::CopyOwn() {
  std::shared_ptr<std::uint16_t[]> own(new std::uint16_t[count_]);
  std::memcpy(own.get(), block_.get(), count_ * sizeof(std::uint16_t));
  block_ = std::move(own);
}

void PixelMemory::Share(const PixelMemory& from) {
  // The source is zeroed first, so the shared block already reads black when this side drops its
  // own pending clear.
  if (from.clearPending_) from.Clear();
  block_ = from.block_;
  clearPending_ = false;
  version_ = from.version_;
}

void PixelMemory::Swap(PixelMemory& other) noexcept {
  std::swap(block_, other.block_);
  std::swap(clearPending_, other.clearPending_);
  std::swap(count_, other.count_);
  std::swap(version_, other.version_);
}
