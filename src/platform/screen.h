// What the screen shows: a copy of the frame presented last, for the display
// device context to read. Black before the first frame.
#pragma once

#include <cstdint>

#include "platform/gdi_objects.h"

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

void RememberShownFrame(const std::uint16_t* pixels, int pitchBytes);
PixelView ShownFrame();
