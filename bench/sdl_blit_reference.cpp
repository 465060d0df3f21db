/*
 * Wraps memory that the caller owns in SDL surfaces, so that SDL can blit the same pixels the
 * display uses. SdlPixels hides the SDL_Surface, so the header needs no SDL. A wrap is made,
 * optionally keyed, blitted, and freed; the pixel memory must outlive it.
 */
#include "sdl_blit_reference.h"

#include <SDL.h>

struct SdlPixels {
  SDL_Surface* surface;
};

SdlPixels* SdlWrapPixels(std::uint16_t* pixels, int width, int height) {
  // The pitch of width x 2 bytes means no row padding; the result is null if SDL refuses.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 16, width * 2,
                                                            SDL_PIXELFORMAT_RGB565);
  return surface ? new SdlPixels{surface} : nullptr;
}

void SdlSetKey(SdlPixels* surface, std::uint16_t key, bool rle) {
  SDL_SetColorKey(surface->surface, SDL_TRUE, key);
  // RLE is set or cleared on each call, so the same wrap can switch.
  SDL_SetSurfaceRLE(surface->surface, rle ? 1 : 0);
}

bool SdlBlit(SdlPixels* src, int srcX, int srcY, int width, int height, SdlPixels* dst, int x, int y) {
  SDL_Rect from{srcX, srcY, width, height};
  SDL_Rect to{x, y, width, height};
  // Returns true on success; SDL may clip both rectangles.
  return SDL_BlitSurface(src->surface, &from, dst->surface, &to) == 0;
}

void SdlFreePixels(SdlPixels* surface) {
  // Null is accepted, since SdlWrapPixels can return it.
  if (!surface) return;
  SDL_FreeSurface(surface->surface);
  delete surface;
}
