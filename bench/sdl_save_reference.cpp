#include "sdl_save_reference.h"

#include <SDL.h>

// Wraps the caller's frame in a temporary surface with no pixel copy, saves it with SDL_SaveBMP,
// and frees the wrap; it returns false if either step fails.
bool SaveFrameWithSdl(const std::uint16_t* pixels, int width, int height, int pitch, const char* path) {
  // SDL takes a non-const pointer, but saving only reads the pixels.
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint16_t*>(pixels), width, height, 16,
                                                          pitch, SDL_PIXELFORMAT_RGB565);
  if (!frame) return false;
  const bool saved = SDL_SaveBMP(frame, path) == 0;
  SDL_FreeSurface(frame);
  return saved;
}
