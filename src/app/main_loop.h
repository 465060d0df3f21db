// The main loop: one window message per pass, then a frame unless paused, then
// a busy wait that paces the passes at one per 33 ms at most.
#pragma once

#include "app/game.h"

constexpr DWORD kFramePeriod = 33;

// Runs until the pass that retrieves the quit message has finished; returns
// the quit message's exit code.
int RunMainLoop(Game& game);

// Waits until kFramePeriod ms have passed since `start` on the millisecond
// clock, across its wrap-around too.
void WaitForFramePeriod(DWORD start);
