// Runs every benchmark of the display, then prints the medians side by side
// with the ratios the display is held to: a keyed sprite blit no slower than
// SDL's best keyed blit and within 2x of memcpy of its rows; a whole frame of
// play within 1.5x of memcpy of the bytes it writes.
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

// The console output as usual, and every median kept for the summary (ns).
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medians;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }
};

void PrintSummary(const std::map<std::string, double>& m, const std::string& source) {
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
  const double ours = at("compose/ours"), bound = at("compose/memcpy_bound");
  if (ours == 0 || bound == 0) return;
  std::printf("\nplay frame: ours %.1f us, memcpy bound %.1f us, ratio %.2f\n", ours / 1000, bound / 1000,
              ours / bound);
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
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter.medians, scene.source);
    for (SdlPixels* w : wraps) SdlFreePixels(w);
  }
  benchmark::Shutdown();
  return 0;
}
