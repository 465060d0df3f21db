// The scripted host as the fuzz targets use it: no trace and no frames kept,
// since fuzzing looks for faults, not for calls or pictures; nothing is ever
// made to fail.
#pragma once

#include "support/test_host.h"

class QuietHost : public TestHost {
 public:
  QuietHost() { keepFrames = false; }
  bool Call(std::string_view, const void*) override { return true; }
  void Present(const std::uint16_t*, int) override {
    const int frame = presentedFrames++;
    if (onPresent) onPresent(frame);
  }
};
