// A capture killed while its file is being written: SIGKILL lets nothing run
// afterwards, so only where the bytes went decides what is left. Nothing may
// show under a GAME name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "capture/screen_capture.h"
#include "support/capture_fixture.h"
#include "support/working_dir.h"

namespace fs = std::filesystem;

namespace {

// Stops for good before the second write of a file (the DIB, after its file
// header), after telling the parent so through a pipe.
class StopsWhileWriting : public TestHost {
 public:
  explicit StopsWhileWriting(int tell) : tell_(tell) {}
  bool Call(std::string_view operation, const void* object) override {
    if (operation == "WriteFile" && ++writes_ == 2) {
      const char stopped = 's';
      (void)!write(tell_, &stopped, 1);
      for (;;) pause();
    }
    return TestHost::Call(operation, object);
  }

 private:
  int tell_;
  int writes_ = 0;
};

TEST(CaptureKill, AKillWhileWritingLeavesNoGameFile) {
  ScratchDir scratch;
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    if (chdir(scratch.path().c_str()) != 0) _exit(2);
    StopsWhileWriting host(pipeEnds[1]);
    ShowFrame(KnownFrame());
    g_captureCount = 0;
    CaptureScreen();
    _exit(3);  // never reached: the write stops
  }
  close(pipeEnds[1]);
  char stopped = 0;
  const bool midWrite = read(pipeEnds[0], &stopped, 1) == 1;
  close(pipeEnds[0]);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(midWrite) << "the child ended before writing";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  int games = 0;
  int partial = 0;
  for (const auto& entry : fs::directory_iterator(scratch.path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("GAME", 0) == 0) ++games;
    // The bytes written before the kill lie under a hidden temporary name.
    if (name.rfind(".GAME0.bmp.", 0) == 0 && fs::file_size(entry.path()) == 14) ++partial;
  }
  EXPECT_EQ(games, 0);
  EXPECT_EQ(partial, 1) << "the kill came in the middle of the file";
}

}  // namespace
