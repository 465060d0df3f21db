// SDL's own surface blits over memory of ours, for the benchmarks: they compare
// the display's blits with the routine an SDL program would use, on the same
// pixels. The game never calls them.
#pragma once

#include <cstdint>

struct SdlPixels;

// An SDL surface on width x height RGB565 pixels without padding; the memory
// stays the caller's.
SdlPixels* SdlWrapPixels(std::uint16_t* pixels, int width, int height);
// Gives the surface a source colour key, run-length encoded or not.
void SdlSetKey(SdlPixels* surface, std::uint16_t key, bool rle);
bool SdlBlit(SdlPixels* src, int srcX, int srcY, int width, int height, SdlPixels* dst, int x, int y);
void SdlFreePixels(SdlPixels* surface);
