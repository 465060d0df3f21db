// What the capture tests share: a known screen frame, reading files back, and
// counts of what a capture could leak.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/test_host.h"

// An 800 x 600 RGB565 frame holding every 16-bit value, with a white top row
// and a pure green left column below it.
std::vector<std::uint16_t> KnownFrame();
// Makes the frame what the display shows.
void ShowFrame(const std::vector<std::uint16_t>& frame);

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
std::uint32_t Le(const std::vector<std::uint8_t>& bytes, std::size_t offset, int size);

// What a capture makes and must give back.
struct Resources {
  int openFiles;
  int gdiObjects;
  int deviceContexts;
  int globalBlocks;
  bool operator==(const Resources&) const = default;
};
inline void PrintTo(const Resources& r, std::ostream* os) {
  *os << "{files " << r.openFiles << ", GDI objects " << r.gdiObjects << ", device contexts " << r.deviceContexts
      << ", global blocks " << r.globalBlocks << "}";
}
Resources CountResources();
// Bytes the heap has handed out and not yet taken back.
std::size_t HeapBytesInUse();

// Allocations made inside this scope are not reported as leaks: for paths that
// end the process at once, where nothing is freed by design.
class LeaksIgnored {
 public:
  LeaksIgnored();
  ~LeaksIgnored();
  LeaksIgnored(const LeaksIgnored&) = delete;
  LeaksIgnored& operator=(const LeaksIgnored&) = delete;
};
