// What the benchmarks draw on: the game's display set up on a host that traces
// nothing, and its eighteen textures, loaded from the data folder named by
// TARNELLO_BENCH_DATA or, without one, from stand-in pictures of the same sizes
// and shapes made here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "support/test_host.h"
#include "support/working_dir.h"

// The test host, minus the trace: a benchmark makes millions of calls.
class BenchHost : public TestHost {
 public:
  bool Call(std::string_view, const void*) override { return true; }
};

struct Scene {
  Scene();
  ~Scene();
  BenchHost host;
  Game game;
  std::string source;  // where the pictures came from
  std::filesystem::path dataDir;  // the folder they are in, for the whole run
  std::optional<ScratchDir> standIns;
};

// The eighteen picture files below the data folder, in the game's load order.
std::vector<std::string> TextureFiles();
