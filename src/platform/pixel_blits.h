// The inner loops of the display's blits over RGB565 memory. Pitches count
// pixels. Source and destination must not overlap.
#pragma once

#include <cstdint>

void CopyPixels(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch, int width, int height);
// Every source pixel but those equal to the key.
void CopyKeyedPixels(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch, int width,
                     int height, std::uint16_t key);
void FillPixels(std::uint16_t* dst, int pitch, int width, int height, std::uint16_t color);
