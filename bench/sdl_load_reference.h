// The routine an SDL user would pick to load the game's pictures: each file
// read with SDL_LoadBMP, converted to RGB565 with SDL_ConvertSurfaceFormat and
// given the pure-green key with SDL_SetColorKey. The benchmarks measure the
// game's loading against it; the game never calls it.
#pragma once

#include <string>
#include <vector>

struct SdlPictures;

// Null when a file cannot be loaded.
SdlPictures* LoadPicturesWithSdl(const std::vector<std::string>& paths);
void FreeSdlPictures(SdlPictures* pictures);
