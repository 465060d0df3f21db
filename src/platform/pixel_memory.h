// The pixels of a bitmap or a surface. Copying a whole bitmap into a whole
// surface shares the bitmap's pixels instead of copying them; the first write
// to either side gives that side a copy of its own, so each still behaves as
// if it had been copied. New memory reads as black but is cleared only when
// first used: memory replaced before then is never touched. A version names
// what the pixels hold: every write gives a new one, and memory that shares or
// swaps pixels takes their version along.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class PixelMemory {
 public:
  enum class Start { Black, Unwritten };  // Unwritten: its maker writes every pixel next
  explicit PixelMemory(std::size_t count, Start start = Start::Black);

  std::size_t size() const { return count_; }
  // Blits call these for every sprite: the common case stays inline.
  const std::uint16_t* Read() const {
    if (clearPending_) Clear();
    return block_.get();
  }
  std::uint16_t* Write() {
    if (clearPending_) Clear();
    if (block_.use_count() > 1) CopyOwn();
    version_ = ++lastVersion_;
    return block_.get();
  }
  std::uint64_t Version() const { return version_; }
  // Holds the pixels of `from`, of the same size, until either side is written.
  void Share(const PixelMemory& from);
  void Swap(PixelMemory& other) noexcept;

 private:
  void Clear() const;
  void CopyOwn();

  mutable std::shared_ptr<std::uint16_t[]> block_;
  mutable bool clearPending_;
  std::size_t count_;
  std::uint64_t version_;
  static std::uint64_t lastVersion_;  // the game draws from one thread
};
