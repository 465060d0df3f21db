// The SDL host's process services: tracing (none), clock and exit.
#include "platform/sdl/sdl_host.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

SdlHost::SdlHost() = default;

SdlHost::~SdlHost() = default;

bool SdlHost::Call(std::string_view, const void*) { return true; }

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
