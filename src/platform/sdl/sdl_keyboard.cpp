// The SDL host's keyboard state, as the key codes the game reads. The game
// reads one snapshot per frame; a key pressed and released between two of them
// (a quick tap, or a frame that ran late) is latched from its key-down event
// and counts as down in the next snapshot, once. A key held down shows in
// SDL's keyboard state, in every snapshot while it is held.
#include <SDL.h>

#include <atomic>

#include "platform/dinput.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_video.h"

namespace {
// Only the keys the game reads are mapped. The keypad's Enter is a key of its
// own, as on the real keyboard, so the game can tell it apart.
struct Map {
  SDL_Scancode scancode;
  int code;
};
constexpr Map kMap[] = {{SDL_SCANCODE_ESCAPE, DIK_ESCAPE}, {SDL_SCANCODE_RETURN, DIK_RETURN},
                        {SDL_SCANCODE_SPACE, DIK_SPACE},   {SDL_SCANCODE_F9, DIK_F9},
                        {SDL_SCANCODE_KP_ENTER, DIK_NUMPADENTER}};
constexpr int kKeys = sizeof kMap / sizeof kMap[0];

// SDL calls the watch from whichever thread adds an event.
std::atomic<bool> g_pressed[kKeys];

// Sees every event as it enters SDL's queue, before the game's event loop
// takes it (and drops key events). Repeats come while a key is held, which the
// keyboard state shows anyway. A press before the focus went is dropped with
// it: the device does not give keys of the time it lost its window.
int LatchKeyPress(void*, SDL_Event* event) {
  if (event->type == SDL_KEYDOWN && !event->key.repeat) {
    for (int i = 0; i < kKeys; ++i) {
      if (kMap[i].scancode == event->key.keysym.scancode) g_pressed[i] = true;
    }
  } else if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    for (std::atomic<bool>& pressed : g_pressed) pressed = false;
  }
  return 1;
}
}  // namespace

void SdlWatchKeyPresses() {
  SDL_DelEventWatch(LatchKeyPress, nullptr);
  SDL_AddEventWatch(LatchKeyPress, nullptr);
}

void SdlHost::KeySnapshot(std::uint8_t keys[256]) {
  for (int i = 0; i < 256; ++i) keys[i] = 0;
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_PumpEvents();
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  for (int i = 0; i < kKeys; ++i) {
    const bool pressed = g_pressed[i].exchange(false);
    if (state[kMap[i].scancode] || pressed) keys[kMap[i].code] = 0x80;
  }
}
