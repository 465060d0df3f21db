// The SDL host's keyboard state, as the key codes the game reads.
#include <SDL.h>

#include "platform/dinput.h"
#include "platform/sdl/sdl_host.h"

void SdlHost::KeySnapshot(std::uint8_t keys[256]) {
  for (int i = 0; i < 256; ++i) keys[i] = 0;
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_PumpEvents();
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  // Only the keys the game reads are mapped. The keypad's Enter is a key of its
  // own, as on the real keyboard, so the game can tell it apart.
  struct Map {
    SDL_Scancode scancode;
    int code;
  };
  static const Map kMap[] = {{SDL_SCANCODE_ESCAPE, DIK_ESCAPE}, {SDL_SCANCODE_RETURN, DIK_RETURN},
                             {SDL_SCANCODE_SPACE, DIK_SPACE},   {SDL_SCANCODE_F9, DIK_F9},
                             {SDL_SCANCODE_KP_ENTER, DIK_NUMPADENTER}};
  for (const Map& m : kMap) {
    if (state[m.scancode]) keys[m.code] = 0x80;
  }
}
