// Loading, as a player waits for it. The display set-up with the eighteen
// textures and their colour keys, against SDL loading the same files the way an
// SDL program would; a whole InitGame, music and click included; a loss and a
// regain of the focus. The audio is SDL_mixer's, as in the game.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench_registry.h"
#include "cpu_time.h"
#include "platform/sdl/sdl_host.h"
#include "sdl_load_reference.h"
#include "platform/window.h"

namespace {

// The bench host with the real host's audio.
class SdlAudioHost : public BenchHost {
 public:
  bool OpenAudio() override { return sdl_.OpenAudio(); }
  void CloseAudio() override { sdl_.CloseAudio(); }
  HostSound* LoadSound(const std::string& path) override { return sdl_.LoadSound(path); }
  void FreeSound(HostSound* sound) override { sdl_.FreeSound(sound); }
  void PlayMusic(HostSound* music, bool loopForever) override { sdl_.PlayMusic(music, loopForever); }
  void PlayEffect(HostSound* effect, float pan) override { sdl_.PlayEffect(effect, pan); }
  void StopAllSound() override { sdl_.StopAllSound(); }

 private:
  SdlHost sdl_;
};

}  // namespace

void RegisterStartupBenchmarks(Scene& scene) {
  const std::filesystem::path dir = scene.dataDir;
  // No sound card on a build machine: SDL's dummy driver stands in, unless one is named.
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  // Ours and SDL's in turn, within each iteration, so that both meet the same
  // machine: other programs on it change either one's time by more than the
  // difference between them. The figures are the medians of the thread's CPU
  // time, page faults included.
  Register("startup/ours_vs_sdl", [dir](benchmark::State& state) {
    WorkingDir in(dir);
    BenchHost host;
    Game game;
    const std::vector<std::string> files = TextureFiles();
    std::vector<double> ours, sdl;
    for (auto _ : state) {
      const double t0 = ThreadCpuNs();
      game.InitDirectDraw();
      game.LoadTextures();
      game.SetColorKeys();
      const double t1 = ThreadCpuNs();
      SdlPictures* pictures = LoadPicturesWithSdl(files);
      const double t2 = ThreadCpuNs();
      game.ReleaseAll();
      if (!pictures) state.SkipWithError("SDL cannot load the pictures");
      FreeSdlPictures(pictures);
      ours.push_back(t1 - t0);
      sdl.push_back(t2 - t1);
    }
    state.counters["ours_ms"] = Median(ours) / 1e6;
    state.counters["sdl_ms"] = Median(sdl) / 1e6;
    state.counters["ratio"] = Median(ours) / Median(sdl);
  });
  Register("startup/init_game", [dir](benchmark::State& state) {
    WorkingDir in(dir);
    SdlAudioHost host;
    Game game;
    for (auto _ : state) {
      if (FAILED(game.InitGame())) state.SkipWithError("InitGame failed");
      state.PauseTiming();
      game.ReleaseAll();
      state.ResumeTiming();
    }
  });
  Register("startup/focus_cycle", [dir](benchmark::State& state) {
    WorkingDir in(dir);
    SdlAudioHost host;
    Game game;
    Game* const previous = g_game;
    g_game = &game;
    if (FAILED(game.InitGame())) state.SkipWithError("InitGame failed");
    for (auto _ : state) {
      WndProc(game.window, WM_KILLFOCUS, 0, 0);
      WndProc(game.window, WM_SETFOCUS, 0, 0);
    }
    game.ReleaseAll();
    g_game = previous;
  });
}
