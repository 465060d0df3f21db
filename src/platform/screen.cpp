/*
 * Keeps the last presented frame in one static buffer, which stays black until the first frame is
 * copied in.
 */
#include "platform/screen.h"

#include <cstring>
#include <vector>

namespace {
std::vector<std::uint16_t>& Frame() {
  static std::vector<std::uint16_t> frame(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
  return frame;
}
}  // namespace

void RememberShownFrame(const std::uint16_t* pixels, int pitchBytes) {
  auto& frame = Frame();
  for (int y = 0; y < kScreenHeight; ++y) {
    // The source pitch counts bytes, so each row is found through a byte pointer; the copy is
    // packed at kScreenWidth pixels a row.
    std::memcpy(frame.data() + static_cast<size_t>(y) * kScreenWidth,
                reinterpret_cast<const std::uint8_t*>(pixels) + static_cast<size_t>(y) * pitchBytes,
                kScreenWidth * sizeof(std::uint16_t));
  }
}

PixelView ShownFrame() { return PixelView{Frame().data(), kScreenWidth, kScreenHeight, kScreenWidth}; }
