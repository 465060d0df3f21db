// The monkey run: the program run after run on the scripted host, driven by
// random clicks, keys and focus changes from a seeded generator, with the
// game's invariants checked after every frame and the platform layer found
// empty after every run. TARNELLO_MONKEY_FRAMES sets the number of frames (the
// long run uses 100000) and TARNELLO_MONKEY_SEED the seed; the same seed plays
// the same games.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "support/game_data.h"
#include "support/byte_play.h"
#include "support/working_dir.h"

namespace {

long FromEnvironment(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : otherwise;
}

TEST(Monkey, RandomPlayKeepsTheInvariantsAndLeavesNothingAlive) {
  const long frames = FromEnvironment("TARNELLO_MONKEY_FRAMES", 1500);
  const auto seed = static_cast<std::uint32_t>(FromEnvironment("TARNELLO_MONKEY_SEED", 1));
  ScratchDir dir;
  WriteGameData(dir);
  WriteLevel(dir, kStartLevel);
  WorkingDir cwd(dir.path());

  std::mt19937 random(seed);
  PlayCounts counts;
  const auto start = std::chrono::steady_clock::now();
  while (counts.frames < frames) {
    TestHost host;
    host.tick = 11;
    const PlayOutcome outcome = PlayFromBytes(
        host, [&]() -> int { return counts.frames < frames ? static_cast<int>(random() & 0xFF) : -1; }, true,
        counts);
    ASSERT_EQ(outcome.fault, "") << "run " << counts.runs << ", seed " << seed;
    // Only the Exit button and closing the window end a run here.
    ASSERT_TRUE(outcome.exited ? outcome.status == 1 : outcome.status == 0)
        << "run " << counts.runs << " ended with status " << outcome.status;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "monkey: seed %u, %d frames, %d program runs, %d clicks, %d key frames, %d focus changes, %d captures, %d steps, "
      "%d men taken, %.1f s\n",
      seed, counts.frames, counts.runs, counts.clicks, counts.keys, counts.focusChanges, counts.captures, counts.steps,
      counts.menTaken, seconds);
}

}  // namespace
