// The SDL host's events and keyboard state.
#include <SDL.h>

#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_video.h"

namespace {
bool g_focused = true;
}

bool SdlHost::PollEvent(HostEvent* event) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          *event = HostEvent::LeftButtonDown;
          return true;
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          g_focused = false;
          *event = HostEvent::FocusLost;
          return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          g_focused = true;
          *event = HostEvent::FocusGained;
          return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          *event = HostEvent::CloseRequested;
          return true;
        }
        break;
      case SDL_QUIT:
        *event = HostEvent::CloseRequested;
        return true;
      default: break;
    }
  }
  return false;
}

bool SdlHost::HasFocus() { return g_focused; }

void SdlHost::KeySnapshot(std::uint8_t keys[256]) {
  for (int i = 0; i < 256; ++i) keys[i] = 0;
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_PumpEvents();
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  // Only the keys the game reads are mapped.
  struct Map {
    SDL_Scancode scancode;
    int code;
  };
  static const Map kMap[] = {{SDL_SCANCODE_ESCAPE, 1},  {SDL_SCANCODE_RETURN, 28}, {SDL_SCANCODE_SPACE, 57},
                             {SDL_SCANCODE_F9, 67},      {SDL_SCANCODE_KP_ENTER, 156}};
  for (const Map& m : kMap) {
    if (state[m.scancode]) keys[m.code] = 0x80;
  }
}
