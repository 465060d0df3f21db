// F9 held for a long time: captures in a row give a file each and keep nothing
// of their own, neither memory nor handles nor descriptors. After the first
// captures have built what lives on by design (the colour look-up, the
// trace's room), a run of further captures must not grow any count at all, so
// a leak of one descriptor, GDI object, memory block or heap byte per capture
// shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "capture/screen_capture.h"
#include "support/capture_fixture.h"
#include "support/working_dir.h"

namespace fs = std::filesystem;

namespace {

class CaptureEndurance : public ::testing::Test {
 protected:
  CaptureEndurance() {
    ShowFrame(KnownFrame());
    g_captureCount = 0;
  }

  // Captures, checks each file and removes it again to keep the folder small.
  void Capture(int times) {
    for (int i = 0; i < times; ++i) {
      CaptureScreen();
      host.ClearTrace();
      const fs::path file = scratch.path() / ("GAME" + std::to_string(g_captureCount - 1) + ".bmp");
      ASSERT_EQ(fs::file_size(file), 54u + 800 * 3 * 600) << file;
      fs::remove(file);
    }
  }

  TestHost host;
  ScratchDir scratch;
  WorkingDir cwd{scratch.path()};
};

TEST_F(CaptureEndurance, CapturesInARowKeepNothing) {
  constexpr int kWarmUp = 5;
  constexpr int kRun = 40;
  Capture(kWarmUp);
  const Resources before = CountResources();
  const std::size_t heapBefore = HeapBytesInUse();

  Capture(kRun);

  EXPECT_EQ(g_captureCount, kWarmUp + kRun);
  EXPECT_EQ(CountResources(), before);
  // Less than one byte a capture: whatever a capture kept would show here.
  EXPECT_LT(HeapBytesInUse(), heapBefore + kRun);
  EXPECT_TRUE(host.messageBoxes.empty());
}

}  // namespace
