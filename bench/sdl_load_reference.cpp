/*
 * Loads each path in order as SDL would: read, convert to RGB565, and key pure green. On the first
 * failure it frees everything loaded so far and returns null. FreeSdlPictures frees every surface
 * and then the holder.
 */
#include "sdl_load_reference.h"

#include <SDL.h>

struct SdlPictures {
  std::vector<SDL_Surface*> surfaces;
};

SdlPictures* LoadPicturesWithSdl(const std::vector<std::string>& paths) {
  auto* pictures = new SdlPictures;
  for (const std::string& path : paths) {
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0) : nullptr;
    // The loaded surface is freed whether or not conversion worked; only the converted copy is
    // kept.
    SDL_FreeSurface(loaded);
    if (!converted) {
      FreeSdlPictures(pictures);
      return nullptr;
    }
    // Every picture gets the key: SDL_SetColorKey costs next to nothing.
    SDL_SetColorKey(converted, SDL_TRUE, SDL_MapRGB(converted->format, 0, 255, 0));
    pictures->surfaces.push_back(converted);
  }
  return pictures;
}

void FreeSdlPictures(SdlPictures* pictures) {
  if (!pictures) return;
  for (SDL_Surface* s : pictures->surfaces) SDL_FreeSurface(s);
  delete pictures;
}
