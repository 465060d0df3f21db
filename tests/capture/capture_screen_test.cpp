// F9 captures end to end on the scripted host: the file of a known frame byte
// for byte, the numbering that never replaces a file, folders that cannot take
// the file, the palette failure, and a failure injected at every step of a
// capture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "capture/screen_capture.h"
#include "support/capture_fixture.h"
#include "support/folder_names.h"
#include "support/scoped_folders.h"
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

// Runs a step just before the next call of one operation, once.
class CaptureHost : public TestHost {
 public:
  void Before(const std::string& operation, std::function<void()> step) {
    beforeOperation_ = operation;
    before_ = std::move(step);
  }
  bool Call(std::string_view operation, const void* object) override {
    if (before_ && operation == beforeOperation_) std::exchange(before_, nullptr)();
    return TestHost::Call(operation, object);
  }

 private:
  std::string beforeOperation_;
  std::function<void()> before_;
};

// The lines a capture wrote on stderr.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

class Capture : public ::testing::Test {
 protected:
  void SetUp() override {
    g_captureCount = 0;
    ShowFrame(frame);
  }
  fs::path File(int number) const { return scratch.path() / ("GAME" + std::to_string(number) + ".bmp"); }
  // Captures once and gives what it said on stderr.
  std::vector<std::string> CaptureSaying() {
    ::testing::internal::CaptureStderr();
    CaptureScreen();
    return Lines(::testing::internal::GetCapturedStderr());
  }

  CaptureHost host;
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

// Files an earlier run left keep every byte: a capture takes the first free
// number from the counter on, and the counter goes on after it.
TEST_F(Capture, EarlierFilesStayAsTheyWereAndTheNextFreeNumberIsUsed) {
  const std::string earlier(kFileSize + 1000, 'x');
  scratch.Write("GAME0.bmp", earlier);
  scratch.Write("GAME1.bmp", "one");
  scratch.Write("GAME3.bmp", "three");
  fs::create_directory(File(4));
  const std::vector<std::uint16_t> first = frame;

  EXPECT_TRUE(CaptureSaying().empty());
  EXPECT_EQ(g_captureCount, 3);
  frame[0] = 0;
  ShowFrame(frame);
  EXPECT_TRUE(CaptureSaying().empty());
  EXPECT_EQ(g_captureCount, 6);

  EXPECT_TRUE(ReadBytes(File(2)) == ExpectedFile(first));
  EXPECT_TRUE(ReadBytes(File(5)) == ExpectedFile(frame)) << "the second capture shows the frame shown then";
  const std::vector<std::uint8_t> earlierBytes(earlier.begin(), earlier.end());
  EXPECT_TRUE(ReadBytes(File(0)) == earlierBytes);
  EXPECT_TRUE(ReadBytes(File(1)) == std::vector<std::uint8_t>({'o', 'n', 'e'}));
  EXPECT_TRUE(ReadBytes(File(3)) == std::vector<std::uint8_t>({'t', 'h', 'r', 'e', 'e'}));
  EXPECT_TRUE(fs::is_directory(File(4)));
  EXPECT_EQ(NamesIn(scratch.path()), (std::vector<std::string>{"GAME0.bmp", "GAME1.bmp", "GAME2.bmp", "GAME3.bmp",
                                                             "GAME4.bmp", "GAME5.bmp"}));
}

// A file of the name appears while the capture is written (another game
// capturing into the same folder): it keeps its bytes, and the capture takes
// the next number.
TEST_F(Capture, ANameTakenWhileWritingIsKeptAndTheCaptureMovesOn) {
  host.Before("CloseHandle", [this] { scratch.Write("GAME0.bmp", "theirs"); });
  EXPECT_TRUE(CaptureSaying().empty());
  EXPECT_TRUE(ReadBytes(File(0)) == std::vector<std::uint8_t>({'t', 'h', 'e', 'i', 'r', 's'}));
  EXPECT_TRUE(ReadBytes(File(1)) == ExpectedFile(frame));
  EXPECT_EQ(g_captureCount, 2);
  EXPECT_EQ(NamesIn(scratch.path()), (std::vector<std::string>{"GAME0.bmp", "GAME1.bmp"}));
}

// Nothing is written, one line on stderr names the file and the reason, no
// message shows, and the counter advances.
TEST_F(Capture, FileThatCannotBeWrittenIsSkippedWithOneLine) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder, TestHost& host)> block;
    const char* reason;
    bool refusesRoot;
  } cases[] = {
      {"the file system refuses", [](const fs::path&, TestHost& host) { host.FailOnce("CreateFileA"); },
       "Input/output error", true},
      {"the working folder is gone", [](const fs::path& folder, TestHost&) { fs::remove_all(folder); },
       "No such file or directory", true},
      {"the working folder is read-only",
       [](const fs::path& folder, TestHost&) { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); },
       "Permission denied", false},
  };
  for (const Case& c : cases) {
    if (!c.refusesRoot && geteuid() == 0) continue;  // root may write anywhere
    SCOPED_TRACE(c.name);
    const fs::path folder = scratch.path() / "blocked";
    fs::create_directories(folder);
    g_captureCount = 0;
    std::vector<std::string> said;
    {
      WorkingDir inFolder(folder);
      c.block(folder, host);
      said = CaptureSaying();
    }
    EXPECT_EQ(said, std::vector<std::string>{std::string("tarnello: GAME0.bmp was not written: ") + c.reason});
    EXPECT_TRUE(host.messageBoxes.empty());
    EXPECT_EQ(g_captureCount, 1);
    if (fs::exists(folder)) {
      fs::permissions(folder, fs::perms::owner_all);
      EXPECT_TRUE(NamesIn(folder).empty());
      fs::remove_all(folder);
    }
  }
}

// A capture folder that cannot be made: a file stands where its parent should be.
TEST_F(Capture, CaptureFolderThatCannotBeMadeTakesNothing) {
  scratch.Write("Pictures", "a file, not a folder");
  ScopedFolders folders({"", (scratch.path() / "Pictures" / "Tarnello").string()});
  EXPECT_EQ(CaptureSaying(), std::vector<std::string>{"tarnello: GAME0.bmp was not written: Not a directory"});
  EXPECT_EQ(CaptureSaying(), std::vector<std::string>{"tarnello: GAME1.bmp was not written: Not a directory"});
  EXPECT_EQ(g_captureCount, 2);
  EXPECT_EQ(NamesIn(scratch.path()), std::vector<std::string>{"Pictures"});
  EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(Capture, CapturesGoToTheCaptureFolderMadeOnTheFirst) {
  const fs::path pictures = scratch.path() / "home" / "Pictures" / "Tarnello";
  ScopedFolders folders({"", pictures.string()});
  EXPECT_TRUE(CaptureSaying().empty());
  EXPECT_TRUE(CaptureSaying().empty());
  EXPECT_EQ(NamesIn(pictures), (std::vector<std::string>{"GAME0.bmp", "GAME1.bmp"}));
  EXPECT_TRUE(ReadBytes(pictures / "GAME1.bmp") == ExpectedFile(frame));
  EXPECT_EQ(NamesIn(scratch.path()), std::vector<std::string>{"home"}) << "nothing in the working directory";
}

TEST_F(Capture, NextCaptureAfterAFailureUsesTheNextNumber) {
  host.FailOnce("CreateFileA");
  EXPECT_EQ(CaptureSaying().size(), 1u);
  EXPECT_TRUE(CaptureSaying().empty());
  EXPECT_FALSE(fs::exists(File(0)));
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

// Whatever single step fails, a capture leaves a whole file or none (and then
// one line on stderr), shows no message, advances the counter and gives back
// all it made (except where the failing step is the giving back).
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
    const bool givingBack = step == "GlobalFree";
    std::vector<std::string> said;
    try {
      LeaksIgnored ignored;
      said = CaptureSaying();
    } catch (const ExitCalled&) {
      ::testing::internal::GetCapturedStderr();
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
      EXPECT_TRUE(said.empty());
      fs::remove(File(0));
    } else {
      ASSERT_EQ(said.size(), 1u) << "a capture not written says so";
      EXPECT_EQ(said[0].rfind("tarnello: GAME0.bmp was not written: ", 0), 0u) << said[0];
    }
    EXPECT_TRUE(NamesIn(scratch.path()).empty()) << "no temporary file is left";
  }
}

}  // namespace
