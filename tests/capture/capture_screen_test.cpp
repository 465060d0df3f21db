// F9 captures end to end on the scripted host: the file of a known frame byte
// for byte, the numbering, folders that cannot take the file, the palette
// failure, and a failure injected at every step of a capture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "capture/screen_capture.h"
#include "support/capture_fixture.h"
#include "support/working_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFileSize = 54 + 800 * 3 * 600;

std::uint8_t Widen(unsigned value, int bits) {
  return static_cast<std::uint8_t>((value << (8 - bits)) | (value >> (2 * bits - 8)));
}

// The file a capture of `frame` must give, built here from the file layout.
std::vector<std::uint8_t> ExpectedFile(const std::vector<std::uint16_t>& frame) {
  std::vector<std::uint8_t> file;
  auto put = [&file](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  put(0x4D42, 2);
  put(kFileSize, 4);
  put(0, 2);
  put(0, 2);
  put(54, 4);
  put(40, 4);
  put(800, 4);
  put(600, 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(800 * 3 * 600, 4);
  for (int i = 0; i < 4; ++i) put(0, 4);
  for (int y = 599; y >= 0; --y) {
    for (int x = 0; x < 800; ++x) {
      const std::uint16_t p = frame[y * 800 + x];
      file.push_back(Widen(p & 0x1F, 5));
      file.push_back(Widen((p >> 5) & 0x3F, 6));
      file.push_back(Widen(p >> 11, 5));
    }
  }
  return file;
}

class Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    g_captureCount = 0;
    ShowFrame(frame);
  }
  fs::path File(int number) const { return scratch.path() / ("GAME" + std::to_string(number) + ".bmp"); }

  TestHost host;
  ScratchDir scratch;
  WorkingDir cwd{scratch.path()};
  std::vector<std::uint16_t> frame = KnownFrame();
};

TEST_F(Capture, KnownFrameGivesTheExactFile) {
  CaptureScreen();
  const std::vector<std::uint8_t> bytes = ReadBytes(File(0));
  ASSERT_EQ(bytes.size(), kFileSize);

  struct Field {
    const char* name;
    std::size_t offset;
    int size;
    std::uint32_t value;
  } header[] = {
      {"type", 0, 2, 0x4D42},           {"file size", 2, 4, kFileSize},     {"reserved", 6, 2, 0},
      {"reserved", 8, 2, 0},            {"pixel offset", 10, 4, 54},        {"header size", 14, 4, 40},
      {"width", 18, 4, 800},            {"height", 22, 4, 600},             {"planes", 26, 2, 1},
      {"bits per pixel", 28, 2, 24},    {"compression", 30, 4, 0},          {"image size", 34, 4, 800 * 3 * 600},
      {"x resolution", 38, 4, 0},       {"y resolution", 42, 4, 0},         {"colours used", 46, 4, 0},
      {"important colours", 50, 4, 0},
  };
  for (const Field& f : header) EXPECT_EQ(Le(bytes, f.offset, f.size), f.value) << f.name;

  // The bottom row comes first: the screen's top row is the file's last.
  auto pixel = [&bytes](int x, int screenY) {
    const std::size_t at = 54 + static_cast<std::size_t>(599 - screenY) * 2400 + x * 3;
    return std::vector<int>{bytes[at], bytes[at + 1], bytes[at + 2]};
  };
  EXPECT_EQ(pixel(5, 0), (std::vector<int>{255, 255, 255})) << "white";
  EXPECT_EQ(pixel(0, 5), (std::vector<int>{0, 255, 0})) << "pure green";
  EXPECT_EQ(pixel(0, 599), (std::vector<int>{0, 255, 0})) << "pure green, first in the file";

  EXPECT_TRUE(bytes == ExpectedFile(frame)) << "pixel rows differ";
  EXPECT_EQ(g_captureCount, 1);
  EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(Capture, FilesAreNumberedFromZeroAndReplaceOldOnes) {
  scratch.Write("GAME0.bmp", std::string(kFileSize + 1000, 'x'));
  CaptureScreen();
  frame[0] = 0;
  ShowFrame(frame);
  CaptureScreen();
  EXPECT_EQ(fs::file_size(File(0)), kFileSize);
  EXPECT_TRUE(ReadBytes(File(1)) == ExpectedFile(frame)) << "the second capture shows the frame shown then";
  EXPECT_FALSE(fs::exists(File(2)));
  EXPECT_EQ(g_captureCount, 2);
}

TEST_F(Capture, FileThatCannotBeCreatedIsSkippedQuietly) {
  struct Case {
    const char* name;
    void (*block)(const fs::path& folder, TestHost& host);
    bool refusesRoot;
  } cases[] = {
      {"the file system refuses", [](const fs::path&, TestHost& host) { host.FailOnce("CreateFileA"); }, true},
      {"a folder has the file's name",
       [](const fs::path& folder, TestHost&) { fs::create_directory(folder / "GAME0.bmp"); }, true},
      {"the working folder is gone", [](const fs::path& folder, TestHost&) { fs::remove_all(folder); }, true},
      {"the working folder is read-only",
       [](const fs::path& folder, TestHost&) { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); },
       false},
  };
  for (const Case& c : cases) {
    if (!c.refusesRoot && geteuid() == 0) continue;  // root may write anywhere
    SCOPED_TRACE(c.name);
    const fs::path folder = scratch.path() / "blocked";
    fs::create_directories(folder);
    g_captureCount = 0;
    {
      WorkingDir inFolder(folder);
      c.block(folder, host);
      CaptureScreen();
    }
    EXPECT_TRUE(host.messageBoxes.empty());
    EXPECT_EQ(g_captureCount, 1);
    if (fs::exists(folder)) {
      fs::permissions(folder, fs::perms::owner_all);
      EXPECT_FALSE(fs::is_regular_file(folder / "GAME0.bmp"));
      EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()),
                fs::exists(folder / "GAME0.bmp") ? 1 : 0);
      fs::remove_all(folder);
    }
  }
}

TEST_F(Capture, NextCaptureAfterAFailureUsesTheNextNumber) {
  fs::create_directory(File(0));
  CaptureScreen();
  CaptureScreen();
  EXPECT_TRUE(fs::is_directory(File(0)));
  EXPECT_EQ(fs::file_size(File(1)), kFileSize);
  EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(Capture, NoPaletteShowsTheMessageAndEndsAtOnce) {
  struct Case {
    const char* operation;
    int nth;
  } cases[] = {
      {"CreatePalette", 1},
      {"GlobalAlloc", 1},  // the palette's block is the first one
      {"GlobalLock", 1},
      {"CreateDCA", 2},  // the palette's display context
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    host.messageBoxes.clear();
    host.ClearFaults();
    host.FailCall(c.operation, c.nth);
    try {
      LeaksIgnored processEnds;
      CaptureScreen();
      ADD_FAILURE() << "the capture went on";
    } catch (const ExitCalled& exit) {
      EXPECT_EQ(exit.status, -1);
      EXPECT_TRUE(exit.atOnce);
    }
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].text, "Error getting System Palette");
    EXPECT_EQ(host.messageBoxes[0].caption, "SCREEN CAPTURE");
    EXPECT_FALSE(fs::exists(File(0)));
    EXPECT_EQ(g_captureCount, 0);
  }
}

// Whatever single step fails, a capture leaves a whole file or none, shows
// nothing, advances the counter and gives back all it made (except where the
// failing step is the giving back).
TEST_F(Capture, ASingleFailureAnywhereLeavesAWholeFileOrNone) {
  CaptureScreen();
  std::vector<std::string> steps;
  for (const TraceEntry& e : host.trace) steps.push_back(e.operation);
  fs::remove(File(0));

  std::map<std::string, int> seen;
  for (const std::string& step : steps) {
    const int nth = ++seen[step];
    SCOPED_TRACE(step + " #" + std::to_string(nth));
    g_captureCount = 0;
    host.messageBoxes.clear();
    host.ClearFaults();
    host.FailCall(step, nth);
    const Resources before = CountResources();
    const bool givingBack = step == "GlobalFree" || step == "CloseHandle";
    try {
      LeaksIgnored ignored;
      CaptureScreen();
    } catch (const ExitCalled&) {
      ASSERT_EQ(host.messageBoxes.size(), 1u);  // only the palette failure ends the process
      continue;
    }
    EXPECT_TRUE(host.messageBoxes.empty());
    EXPECT_EQ(g_captureCount, 1);
    if (!givingBack) {
      EXPECT_EQ(CountResources(), before);
    }
    if (fs::exists(File(0))) {
      const std::vector<std::uint8_t> bytes = ReadBytes(File(0));
      ASSERT_EQ(bytes.size(), kFileSize);
      EXPECT_EQ(Le(bytes, 10, 4), 54u);
      fs::remove(File(0));
    }
  }
}

}  // namespace
