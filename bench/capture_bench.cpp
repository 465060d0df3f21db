// One F9 capture of an 800 x 600 frame against SDL_SaveBMP of the same frame
// to a file of the same size, and against a plain memcpy of the file's bytes,
// timed in turn inside the same run. The frame is noise, the worst case for
// the colour look-up. Each file is new, as the captures of a run are; both are
// removed again outside the timed parts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "capture/screen_capture.h"
#include "platform/screen.h"
#include "sdl_save_reference.h"
#include "support/test_host.h"
#include "support/working_dir.h"

namespace {

// The scripted host without its trace, so that the run measures the capture.
class QuietHost : public TestHost {
 public:
  bool Call(std::string_view, const void*) override { return true; }
};

std::vector<std::uint16_t> NoiseFrame() {
  std::vector<std::uint16_t> frame(800 * 600);
  std::uint32_t x = 2463534242u;
  for (std::uint16_t& p : frame) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    p = static_cast<std::uint16_t>(x);
  }
  return frame;
}

void CaptureAgainstSdlSaveBmp(benchmark::State& state) {
  QuietHost host;
  ScratchDir scratch;
  WorkingDir cwd(scratch.path());
  const std::vector<std::uint16_t> frame = NoiseFrame();
  RememberShownFrame(frame.data(), 800 * 2);
  const std::size_t fileBytes = 54 + 800 * 3 * 600;
  std::vector<char> from(fileBytes, 1), to(fileBytes);

  using Clock = std::chrono::steady_clock;
  Clock::duration capture{}, sdl{}, copy{};
  bool saved = true;
  bool sameSize = true;
  g_captureCount = 0;
  for (auto _ : state) {
    const std::string captured = "GAME" + std::to_string(g_captureCount) + ".bmp";
    const std::string reference = "SDL" + std::to_string(g_captureCount) + ".bmp";
    const auto t0 = Clock::now();
    CaptureScreen();
    const auto t1 = Clock::now();
    saved &= SaveFrameWithSdl(frame.data(), 800, 600, 800 * 2, reference.c_str());
    const auto t2 = Clock::now();
    std::memcpy(to.data(), from.data(), fileBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    const auto t3 = Clock::now();
    capture += t1 - t0;
    sdl += t2 - t1;
    copy += t3 - t2;
    sameSize &= std::filesystem::file_size(captured) == fileBytes && std::filesystem::file_size(reference) == fileBytes;
    std::filesystem::remove(captured);
    std::filesystem::remove(reference);
  }

  const double n = static_cast<double>(state.iterations());
  auto ms = [n](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
  state.counters["capture_ms"] = ms(capture);
  state.counters["sdl_savebmp_ms"] = ms(sdl);
  state.counters["memcpy_ms"] = ms(copy);
  state.counters["ratio_vs_sdl"] = ms(capture) / ms(sdl);
  state.counters["ratio_vs_memcpy"] = ms(capture) / ms(copy);
  state.counters["same_file_size"] = saved && sameSize ? 1 : 0;
  if (!saved || !sameSize) state.SkipWithError("the two files differ in size");
}

BENCHMARK(CaptureAgainstSdlSaveBmp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
