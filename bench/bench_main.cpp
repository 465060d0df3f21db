// Runs every benchmark of the display, then prints the medians side by side
// with the ratios the display is held to: a keyed sprite blit no slower than
// SDL's best keyed blit and within 2x of memcpy of its rows; a whole frame of
// play within 1.5x of memcpy of the bytes it writes; the display set-up with
// the textures no slower than SDL loading the same pictures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "bench_registry.h"
#include "sdl_blit_reference.h"

namespace {

std::vector<std::string>& SpriteNames() {
  static std::vector<std::string> names;
  return names;
}

// The console output as usual, and every median kept for the summary (ns):
// CPU time, and the real time for what a player waits for.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medians;
  std::map<std::string, double> realMedians;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
      realMedians[run.run_name.function_name] = run.GetAdjustedRealTime();
      for (const auto& [counter, value] : run.counters) medians[run.run_name.function_name + ":" + counter] = value;
    }
  }
};

void PrintSummary(const std::map<std::string, double>& m, const std::map<std::string, double>& real,
                  const std::string& source) {
  auto at = [&](const std::string& name) {
    auto it = m.find(name);
    return it == m.end() ? 0.0 : it->second;
  };
  std::printf("\nMedians of CPU time in ns, pictures from %s\n", source.c_str());
  std::printf("%-22s %9s %9s %9s %9s %9s %9s | %12s %12s %13s %13s\n", "sprite", "ours key", "ours opq",
              "SDL key", "SDL RLE", "SDL opq", "memcpy", "key/bestSDL", "key/memcpy", "opq/SDL opq",
              "opq/memcpy");
  for (const std::string& s : SpriteNames()) {
    const std::string g = "blit/" + s + "/";
    const double key = at(g + "ours_keyed"), opq = at(g + "ours_opaque"), sdlKey = at(g + "sdl_keyed"),
                 sdlRle = at(g + "sdl_keyed_rle"), sdlOpq = at(g + "sdl_opaque"), mem = at(g + "memcpy_rows");
    if (key == 0 || opq == 0 || sdlKey == 0 || sdlRle == 0 || sdlOpq == 0 || mem == 0) continue;  // filtered out
    std::printf("%-22s %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f | %12.2f %12.2f %13.2f %13.2f\n", s.c_str(), key, opq,
                sdlKey, sdlRle, sdlOpq, mem, key / std::min(sdlKey, sdlRle), key / mem, opq / sdlOpq, opq / mem);
  }
  bool headed = false;
  for (const std::string& s : SpriteNames()) {
    const std::string g = "blit/" + s + "/keyed_in_turn:";
    const double key = at(g + "ours"), sdlKey = at(g + "sdl_key"), sdlRle = at(g + "sdl_rle");
    if (key == 0 || sdlKey == 0 || sdlRle == 0) continue;
    if (!headed) {
      std::printf("\nKeyed blits timed in turn, medians in ns\n%-22s %9s %9s %9s | %12s\n", "sprite", "ours key",
                  "SDL key", "SDL RLE", "key/bestSDL");
      headed = true;
    }
    std::printf("%-22s %9.1f %9.1f %9.1f | %12.2f\n", s.c_str(), key, sdlKey, sdlRle, key / std::min(sdlKey, sdlRle));
  }
  const double ours = at("compose/ours"), bound = at("compose/memcpy_bound");
  if (ours != 0 && bound != 0) {
    std::printf("\nplay frame: ours %.1f us, memcpy bound %.1f us, ratio %.2f\n", ours / 1000, bound / 1000,
                ours / bound);
  }
  if (const double ratio = at("startup/ours_vs_sdl:ratio"); ratio != 0) {
    std::printf("\nstart-up (display, 18 textures, keys): ours %.2f ms, SDL load+convert+key %.2f ms, ratio %.2f\n",
                at("startup/ours_vs_sdl:ours_ms"), at("startup/ours_vs_sdl:sdl_ms"), ratio);
  }
  const auto present = real.find("present/sdl_host");
  if (present != real.end() && !PresentDescription().empty()) {
    std::printf("\npresent, one 800 x 600 frame on the SDL host: %.3f ms real, %.3f ms CPU (%s)\n",
                present->second / 1e6, at("present/sdl_host") / 1e6, PresentDescription().c_str());
  }
  // The audio device works on threads of its own: the real time counts too.
  for (const auto& [name, what] : {std::pair{"startup/init_game", "whole InitGame (music and click included)"},
                                   std::pair{"startup/focus_cycle", "focus loss and regain"}}) {
    const auto wall = real.find(name);
    if (at(name) != 0 && wall != real.end()) {
      std::printf("%s: CPU %.2f ms, real %.2f ms\n", what, at(name) / 1e6, wall->second / 1e6);
    }
  }
}

}  // namespace

void Register(const std::string& name, std::function<void(benchmark::State&)> body) {
  benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
      ->Repetitions(9)
      ->ReportAggregatesOnly(true);
}

void AddSpriteName(const std::string& name) { SpriteNames().push_back(name); }

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<SdlPixels*> wraps;
  {
    Scene scene;
    RegisterBlitBenchmarks(scene, wraps);
    RegisterComposeBenchmarks(scene);
    RegisterStartupBenchmarks(scene);
    RegisterPresentBenchmarks();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter.medians, reporter.realMedians, scene.source);
    for (SdlPixels* w : wraps) SdlFreePixels(w);
  }
  benchmark::Shutdown();
  return 0;
}
