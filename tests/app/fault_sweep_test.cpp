// The fault sweep: every platform operation that start-up, a new game, a regain
// of the focus or a capture calls is made to fail in turn, at its first call in
// that step. The operations are found as a clean game calls them, so new ones
// are swept as soon as the game makes them: at the first call of each, the game
// forks, and in the child that call fails and the game goes on to the end of its
// script. Each failure either ends the program with a failure status, after
// its message where it has one, or the game carries on to the end of the
// script; nothing crashes, and nothing is left alive (the child runs
// LeakSanitizer too) unless the process ends at once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "support/game_data.h"
#include "platform/dinput.h"
#include "support/game_invariants.h"
#include "support/process_end.h"
#include "support/test_host.h"
#include "support/working_dir.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SWEEP_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SWEEP_LEAK_CHECK 1
#endif
#ifdef SWEEP_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace {

enum Step { kStartUp, kNewGame, kFocusRegain, kCapture, kSteps };
const char* const kStepNames[] = {"start-up", "new game", "focus regain", "capture"};

// A call that gives something back keeps it when it fails.
bool GivesBack(const std::string& operation) {
  return operation.find("Free") != std::string::npos || operation.rfind("Close", 0) == 0 ||
         operation.rfind("Delete", 0) == 0;
}

struct Finding {
  std::string operation;
  std::string report;  // what the child saw, one "key value" per line
  int waitStatus = 0;
};

// The script goes by the passes of the main loop, not by the frames shown, so
// that a failure that stops the display still meets the end of the script.
// Pass 1 ends start-up with its first frame; pass 2 begins the step, which
// takes one pass (two for the focus: one message per pass); one more pass
// shows whether the game carries on, and the window is then closed.
class SweepHost : public TestHost {
 public:
  explicit SweepHost(int step) : step_(step) {
    keepFrames = false;
    tick = 11;
    inStep_ = step_ == kStartUp;
  }

  std::vector<Finding> findings;  // in the parent: one per operation of the step
  bool child = false;
  int reportFd = -1;
  std::string failing;  // in a child: the operation that failed
  bool closed = false;
  int framesAfterStep = 0;

  bool Call(std::string_view operation, const void* object) override {
    if (operation == "PeekMessageA") Pass();
    const bool allowed = TestHost::Call(operation, object);
    if (inStep_ && !child && seen_.insert(std::string(operation)).second && ForkFailing(std::string(operation))) {
      return false;
    }
    return allowed;
  }

  void Present(const std::uint16_t* pixels, int pitch) override {
    TestHost::Present(pixels, pitch);
    if (stepOver_) ++framesAfterStep;
  }

 private:
  int step_;
  bool inStep_ = false;
  bool stepOver_ = false;
  int passes_ = 0;
  std::set<std::string> seen_;

  void Pass() {
    ++passes_;
    const int stepPasses = step_ == kFocusRegain ? 2 : 1;
    if (passes_ == 2) {
      inStep_ = step_ != kStartUp;
      stepOver_ = step_ == kStartUp;
      Begin();
    }
    if (passes_ == 2 + stepPasses) {
      inStep_ = false;
      stepOver_ = true;
    }
    if (passes_ == 3 + stepPasses) {
      closed = true;
      events.push_back(HostEvent::CloseRequested);
    }
    if (passes_ > 100) throw std::runtime_error("the game did not end when its window was closed");
  }

  void Begin() {
    KeyState keys{};
    switch (step_) {
      case kNewGame: keys[DIK_RETURN] = 0x80; break;
      case kCapture: keys[DIK_F9] = 0x80; break;
      case kFocusRegain: events.insert(events.end(), {HostEvent::FocusLost, HostEvent::FocusGained}); return;
      default: return;
    }
    keyFrames.push_back(keys);
  }

  // True in the child, where this call fails; the parent waits for the child's
  // report and goes on.
  bool ForkFailing(const std::string& operation) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("no pipe");
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("no fork");
    if (pid == 0) {
      close(fds[0]);
      child = true;
      reportFd = fds[1];
      failing = operation;
      return true;
    }
    close(fds[1]);
    Finding finding{operation, "", 0};
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) finding.report.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    waitpid(pid, &finding.waitStatus, 0);
    findings.push_back(finding);
    return false;
  }
};

// The child's end: what it saw, written to the parent, then the end of the
// process without running anything more of the test program.
[[noreturn]] void Report(SweepHost& host, int status, bool exited, bool atOnce, const std::string& trouble,
                         const LiveObjects& before) {
  std::ostringstream out;
  out << "status " << status << "\nexited " << exited << "\nboxes " << host.messageBoxes.size() << "\nclosed "
      << host.closed << "\nframes " << host.framesAfterStep << "\n";
  if (!host.messageBoxes.empty()) out << "message " << host.messageBoxes[0].text << "\n";
  if (!trouble.empty()) out << "trouble " << trouble << "\n";
  if (!atOnce && !GivesBack(host.failing)) {
    EndScriptedProcess(host);
    if (!(CountLiveObjects(host) == before)) out << "left " << Describe(CountLiveObjects(host)) << "\n";
#ifdef SWEEP_LEAK_CHECK
    if (__lsan_do_recoverable_leak_check() != 0) out << "leaks found by LeakSanitizer\n";
#endif
  }
  const std::string text = out.str();
  if (write(host.reportFd, text.data(), text.size()) < 0) _exit(3);
  _exit(0);
}

std::vector<Finding> Sweep(int step, int* cleanStatus) {
  ScratchDir dir;
  WriteGameData(dir);
  WriteLevel(dir, kStartLevel);
  WorkingDir cwd(dir.path());
  SweepHost host(step);
  const LiveObjects before = CountLiveObjects(host);
  int status = 0;
  bool exited = false, atOnce = false;
  std::string trouble;
  try {
    status = WinMain(nullptr, nullptr, nullptr, 10);
  } catch (const ExitCalled& e) {
    status = e.status;
    exited = true;
    atOnce = e.atOnce;
  } catch (const std::exception& e) {
    trouble = e.what();
  }
  if (host.child) Report(host, status, exited, atOnce, trouble, before);
  EndScriptedProcess(host);
  *cleanStatus = exited || !host.closed || !trouble.empty() ? -1000 : status;
  return host.findings;
}

std::string Field(const std::string& report, const std::string& key) {
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key + " ", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

class FaultSweep : public testing::TestWithParam<int> {};

TEST_P(FaultSweep, EachFailureEndsWithItsMessageOrTheGameCarriesOn) {
  const int step = GetParam();
  int cleanStatus = 0;
  const std::vector<Finding> findings = Sweep(step, &cleanStatus);
  ASSERT_EQ(cleanStatus, 0) << "the clean game did not end when its window was closed";
  ASSERT_FALSE(findings.empty());
  int carriedOn = 0, ended = 0;
  std::string frozen;
  std::set<int> statuses;
  for (const Finding& f : findings) {
    SCOPED_TRACE(std::string(kStepNames[step]) + ": " + f.operation);
    ASSERT_TRUE(WIFEXITED(f.waitStatus) && WEXITSTATUS(f.waitStatus) == 0)
        << "the game crashed (wait status " << f.waitStatus << ")";
    EXPECT_EQ(Field(f.report, "trouble"), "");
    EXPECT_EQ(Field(f.report, "left"), "") << "left alive";
    EXPECT_EQ(f.report.find("leaks found"), std::string::npos);
    const int status = std::stoi(Field(f.report, "status"));
    const bool boxShown = Field(f.report, "boxes") != "0";
    if (!boxShown && status == 0) {
      EXPECT_EQ(Field(f.report, "closed"), "1") << "the game ended early with status 0";
      EXPECT_EQ(Field(f.report, "exited"), "0");
      ++carriedOn;
      if (Field(f.report, "frames") == "0") frozen += " " + f.operation;
    } else {
      // Its message, if it has one (the keyboard has none), and a failure status.
      EXPECT_NE(status, 0) << "a failure ended the game with status 0: " << Field(f.report, "message");
      EXPECT_LE(std::stoi(Field(f.report, "boxes")), 1);
      ++ended;
      statuses.insert(status);
    }
  }
  std::string statusList;
  for (int status : statuses) statusList += " " + std::to_string(status);
  std::printf("fault sweep, %s: %zu operations, %d carried on, %d ended (status%s)\n", kStepNames[step],
              findings.size(), carriedOn, ended, statusList.empty() ? " none" : statusList.c_str());
  if (!frozen.empty()) std::printf("  carried on without a frame until the focus returns:%s\n", frozen.c_str());
}

// One suite per step, so that the steps run side by side.
INSTANTIATE_TEST_SUITE_P(StartUp, FaultSweep, testing::Values(kStartUp));
INSTANTIATE_TEST_SUITE_P(NewGame, FaultSweep, testing::Values(kNewGame));
INSTANTIATE_TEST_SUITE_P(FocusRegain, FaultSweep, testing::Values(kFocusRegain));
INSTANTIATE_TEST_SUITE_P(Capture, FaultSweep, testing::Values(kCapture));

}  // namespace
