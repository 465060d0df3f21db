// Compiled only by the layers test, with the flags of the game's code: it must
// not compile, because SDL belongs to the platform layer alone.
#include <SDL.h>

#include "app/game.h"

int LayerProbe() { return SDL_GetTicks() > 0 && g_game != nullptr; }
