// The SDL host's process services: tracing (none), dialogs, clock and exit.
#include "platform/sdl/sdl_host.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/sdl_video.h"

SdlHost::SdlHost() = default;

SdlHost::~SdlHost() = default;

bool SdlHost::Call(std::string_view, const void*) { return true; }

void SdlHost::ShowMessageBox(const char* text, const char* caption) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
  std::fflush(stderr);
  // A real dialog only where there is a display to show it on; never block without one.
  if (!SdlVideoAvailable()) return;
  // The full-screen game window would cover the box: it steps aside first. It
  // stays minimised, so it does not take the focus back when the box closes.
  if (SDL_Window* game = SdlGameWindow()) {
    SDL_SetWindowFullscreen(game, 0);
    SDL_MinimizeWindow(game);
  }
  SDL_ShowSimpleMessageBox(0, caption, text, nullptr);
}

std::uint32_t SdlHost::Milliseconds() { return SDL_GetTicks(); }

void SdlHost::Exit(int status, bool atOnce) {
  if (atOnce) {
    std::fflush(stderr);
    _exit(status & 0xFF);
  }
  // Like a return from main: SDL is left to the end of the process, which also
  // keeps the libraries SDL loaded (and what they hold) until then.
  std::exit(status);
}
