/*
 * Builds a scratch game folder and runs WinMain, with the host calling Step after each presented
 * frame. Step takes one queued script step per frame. The builder methods only queue steps, so the
 * script must be set before Run. Once the queue is empty the window is closed, and after more than
 * 3000 frames Step throws.
 */
#include "support/game_run.h"

#include <stdexcept>

#include "support/process_end.h"

namespace {
// A script that keeps the game running far longer than any test needs is a
// broken script: the window is closed.
constexpr int kFrameLimit = 3000;
}  // namespace

GameRun::GameRun(const std::string& level) {
  WriteGameData(dir);
  WriteLevel(dir, level);
  cwd_.emplace(dir.path());
  host.keepFrames = false;
  host.tick = 11;
  host.onPresent = [this](int) { Step(); };
}

GameRun::~GameRun() { EndScriptedProcess(host); }

GameRun& GameRun::Then(std::function<void()> step) {
  script_.push_back(std::move(step));
  return *this;
}

GameRun& GameRun::Wait(int frames) {
  // Each empty step uses up one frame.
  for (int i = 0; i < frames; ++i) Then([] {});
  return *this;
}

GameRun& GameRun::MoveTo(int x, int y) {
  return Then([this, x, y] {
    host.cursorX = x;
    host.cursorY = y;
  });
}

GameRun& GameRun::Click(int x, int y) {
  // The move and the button press are two separate steps, so the press comes one frame after the
  // game has stored the move.
  MoveTo(x, y);
  return Send({HostEvent::LeftButtonDown});
}

GameRun& GameRun::Press(int key) {
  return Then([this, key] {
    KeyState keys{};
    keys[static_cast<size_t>(key)] = 0x80;
    host.keyFrames.push_back(keys);
  });
}

GameRun& GameRun::Send(std::initializer_list<HostEvent> events) {
  std::vector<HostEvent> list(events);
  return Then([this, list] { host.events.insert(host.events.end(), list.begin(), list.end()); });
}

void GameRun::Step() {
  if (host.presentedFrames > kFrameLimit) throw std::runtime_error("the script never ended the game");
  if (!script_.empty()) {
    auto step = std::move(script_.front());
    script_.pop_front();
    step();
  } else if (!closing_) {
    // closing_ keeps the close request from being sent again on later frames.
    closing_ = true;
    host.events.push_back(HostEvent::CloseRequested);
  }
}

int GameRun::Run() {
  try {
    return WinMain(nullptr, nullptr, nullptr, 10);
  } catch (const ExitCalled& e) {
    exit = e;
    return e.status;
  }
}
