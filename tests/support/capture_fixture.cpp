/*
 * Helpers the capture tests share: a frame of known pixels handed to the display, whole files read
 * back, little-endian fields read from them, and counts of open files, GDI objects, device
 * contexts, global blocks and heap bytes for comparing before and after a capture.
 */
#include "support/capture_fixture.h"

#include <malloc.h>

#include <fstream>

#include "platform/gdi_objects.h"
#include "platform/global_memory.h"
#include "platform/screen.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::vector<std::uint16_t> KnownFrame() {
  std::vector<std::uint16_t> frame(800 * 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      // Each pixel holds its own index cut to 16 bits, so the values wrap around several times
      // over the frame; for example, (1, 1) holds 801.
      std::uint16_t p = static_cast<std::uint16_t>(y * 800 + x);
      if (y == 0) p = 0xFFFF;
      else if (x == 0) p = 0x07E0;
      frame[y * 800 + x] = p;
    }
  }
  return frame;
}

// The second argument is the row pitch in bytes: 800 pixels of two bytes each.
void ShowFrame(const std::vector<std::uint16_t>& frame) { RememberShownFrame(frame.data(), 800 * 2); }

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // A file whose size cannot be read, such as a missing one, gives an empty vector.
  if (error) return {};
  std::vector<std::uint8_t> bytes(size);
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  return bytes;
}

std::uint32_t Le(const std::vector<std::uint8_t>& bytes, std::size_t offset, int size) {
  std::uint32_t value = 0;
  // Reads from the last byte back to the first, so the first byte ends up lowest: bytes 0x01 0x02
  // with size 2 give 0x0201.
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes.at(offset + i);
  return value;
}

Resources CountResources() {
  int files = 0;
  // Each entry of /proc/self/fd is one descriptor the process has open.
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd"); it != std::filesystem::directory_iterator();
       ++it) {
    ++files;
  }
  return Resources{files, LiveGdiObjects(), LiveDeviceContexts(), LiveGlobalBlocks()};
}

std::size_t HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  // Bytes in use in ordinary heap chunks plus bytes in mmapped blocks.
  return info.uordblks + info.hblkhd;
#endif
}

#if defined(__SANITIZE_ADDRESS__)
LeaksIgnored::LeaksIgnored() { __lsan_disable(); }
LeaksIgnored::~LeaksIgnored() { __lsan_enable(); }
#else
LeaksIgnored::LeaksIgnored() = default;
LeaksIgnored::~LeaksIgnored() = default;
#endif
