// What the capture tests share: a host that fails the nth call of an operation,
// a known screen frame, reading files back, and counts of what a capture could
// leak.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_host.h"

// Fails the nth call (counting from 1) of one operation, once.
class NthFaultHost : public TestHost {
 public:
  void FailCall(const std::string& operation, int nth) {
    operation_ = operation;
    nth_ = nth;
    seen_ = 0;
  }
  bool Call(std::string_view operation, const void* object) override {
    const bool ok = TestHost::Call(operation, object);
    if (operation == operation_ && ++seen_ == nth_) return false;
    return ok;
  }

 private:
  std::string operation_;
  int nth_ = 0;
  int seen_ = 0;
};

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
