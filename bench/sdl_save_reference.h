// The routine an SDL user would pick to save a frame as a bitmap file. The
// benchmarks measure the F9 capture against it; the game never calls it.
#pragma once

#include <cstdint>

// Saves a 16-bit RGB565 frame (pitch in bytes) with SDL_SaveBMP, which writes
// it as a 24-bit bitmap file. False on failure.
bool SaveFrameWithSdl(const std::uint16_t* pixels, int width, int height, int pitch, const char* path);
