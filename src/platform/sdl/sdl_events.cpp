// The SDL host's events: button presses, focus changes and close requests.
#include <SDL.h>

#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_video.h"

namespace {
// Starts true, so HasFocus reports focus before any focus event has arrived.
bool g_focused = true;
}

bool SdlHost::PollEvent(HostEvent* event) {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_Event e;
  // Drains the queue until it meets an event the game handles; every other event is dropped, so
  // one call may consume many events.
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      // Only left presses count; other buttons fall through and the loop goes on.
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
        // A window close and an SDL_QUIT both become CloseRequested.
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
