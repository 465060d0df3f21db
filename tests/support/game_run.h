// A whole game on the TestHost: the game's files in a scratch working
// directory, and a script of steps, one run after each presented frame, that
// moves the pointer, clicks, presses keys, sends window events and checks.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "rules/board_layout.h"
#include "support/game_data.h"
#include "support/test_host.h"
#include "support/working_dir.h"

// DirectInput key codes the game reads.
constexpr int kKeyEscape = 1;
constexpr int kKeyEnter = 28;

class GameRun {
 public:
  explicit GameRun(const std::string& level = kStartLevel);
  ~GameRun();

  TestHost host;
  ScratchDir dir;

  // Script steps; each runs after one presented frame, in order. A press acts
  // in the frame after its step; a move is stored by the game at the end of
  // that frame, so Click moves first and presses one frame later.
  GameRun& Then(std::function<void()> step);
  GameRun& Wait(int frames);
  GameRun& MoveTo(int x, int y);
  GameRun& Click(int x, int y);
  GameRun& ClickCell(int row, int col) { return Click(CellCentre(row, col).x, CellCentre(row, col).y); }
  GameRun& Press(int key);
  GameRun& Send(std::initializer_list<HostEvent> events);

  // Runs the program to its end: WinMain's result, or the status the process
  // ended with. When the script runs out, the window is closed.
  int Run();
  std::optional<ExitCalled> exit;  // set when the process ended through the host

  Game& game() { return *g_game; }
  const std::vector<std::uint16_t>& frame() const { return host.lastFrame; }
  int frameNumber() const { return host.presentedFrames - 1; }

 private:
  std::optional<WorkingDir> cwd_;
  std::deque<std::function<void()>> script_;
  bool closing_ = false;
  void Step();
};
