// Whole games on the TestHost played from a stream of bytes, one action after
// each presented frame: pointer moves and clicks on the cells (often on a man
// that can move, or where the selected man can go), the buttons or anywhere,
// key presses and holds, the focus lost and regained, the window closed. The fuzz targets take the bytes from their input, the monkey run from
// a seeded generator. The game's invariants are checked after every frame, and
// when the program has ended, that it left nothing of the platform layer alive.
#pragma once

#include <functional>
#include <string>

#include "support/test_host.h"

struct PlayCounts {
  int frames = 0;
  int runs = 0;  // of the program, each from start-up to its end
  int clicks = 0;
  int keys = 0;  // presses, and frames of held keys
  int focusChanges = 0;
  int captures = 0;  // F9 files written
  int steps = 0;     // moves that passed the turn
  int menTaken = 0;
};

struct PlayOutcome {
  int status = 0;
  bool exited = false;  // through the host's exit rather than a return from WinMain
  std::string fault;    // the first broken invariant, or what was left alive; empty when none
};

// Runs the program once on `host` in the working directory, which holds the
// game's files; `plainLevel` says its level has plain men only. `next` gives
// the next byte, or -1 when there are no more: the window is then closed.
// F9 captures are deleted as soon as they are written. Adds to `counts`.
PlayOutcome PlayFromBytes(TestHost& host, const std::function<int()>& next, bool plainLevel, PlayCounts& counts);
