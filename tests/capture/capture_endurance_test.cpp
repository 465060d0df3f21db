// F9 held for a long time: a thousand captures in a row give a thousand files
// and keep nothing of their own, neither memory nor handles nor descriptors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/capture_fixture.h"
#include "capture/screen_capture.h"
#include "support/working_dir.h"

namespace fs = std::filesystem;

namespace {

TEST(CaptureEndurance, AThousandCapturesKeepNothing) {
  TestHost host;
  ScratchDir scratch;
  WorkingDir cwd(scratch.path());
  ShowFrame(KnownFrame());
  g_captureCount = 0;

  // The first captures build what lives on by design: the colour look-up, the
  // trace's room.
  for (int i = 0; i < 3; ++i) CaptureScreen();
  host.ClearTrace();
  const Resources before = CountResources();
  const std::size_t heapBefore = HeapBytesInUse();

  for (int i = 0; i < 1000; ++i) {
    CaptureScreen();
    host.ClearTrace();
    // Each file is checked and removed again, to keep the folder small.
    const fs::path file = scratch.path() / ("GAME" + std::to_string(g_captureCount - 1) + ".bmp");
    ASSERT_EQ(fs::file_size(file), 54u + 800 * 3 * 600) << file;
    fs::remove(file);
  }

  EXPECT_EQ(g_captureCount, 1003);
  EXPECT_EQ(CountResources(), before);
  // A leak of even one small object per capture would show here.
  EXPECT_LT(HeapBytesInUse(), heapBefore + 16 * 1024);
  EXPECT_TRUE(host.messageBoxes.empty());
}

}  // namespace
