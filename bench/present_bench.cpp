// What the SDL host spends to show one frame: the upload of the 800 x 600
// RGB565 frame into its streaming texture, the scaled copy to the window and the
// present. It needs a display (run it under Xvfb at the screen size wanted);
// without one it is not registered. The summary names the renderer SDL picked.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_registry.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_video.h"

namespace {

std::string& PresentLabel() {
  static std::string label;
  return label;
}

// The renderer SDL picked for the game window, and the window's size.
std::string DescribeDisplay() {
  SDL_Window* window = SdlGameWindow();
  SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "no renderer";
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  std::string text = std::string(info.name) + " renderer, window " + std::to_string(w) + " x " +
                     std::to_string(h) + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ", no vsync");
  if (info.flags & SDL_RENDERER_SOFTWARE) text += ", software";
  if (info.flags & SDL_RENDERER_ACCELERATED) text += ", accelerated";
  return text;
}

}  // namespace

void RegisterPresentBenchmarks() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return;
  Register("present/sdl_host", [](benchmark::State& state) {
    static SdlHost sdl;  // its window lives as long as the process
    sdl.CreateGameWindow("Tarnello: present benchmark");
    sdl.ShowGameWindow();
    if (!sdl.EnterDisplayMode(800, 600)) {
      state.SkipWithError("no display mode");
      return;
    }
    PresentLabel() = DescribeDisplay();
    std::vector<std::uint16_t> frame(800 * 600);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::uint16_t>(i * 2654435761u >> 16);
    for (auto _ : state) sdl.Present(frame.data(), 800 * 2);
  });
}

const std::string& PresentDescription() { return PresentLabel(); }
