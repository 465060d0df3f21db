// What the GDI handles point at. Shared by the parts of the layer that make or
// read bitmaps, palettes and device contexts; the game never sees inside.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi.h"

// Counts the live objects of one kind, for leak checks in tests.
template <class Kind>
struct LiveCounter {
  LiveCounter() { ++count; }
  LiveCounter(const LiveCounter&) { ++count; }
  LiveCounter& operator=(const LiveCounter&) = default;
  ~LiveCounter() { --count; }
  inline static int count = 0;
};

struct GdiObject {
  virtual ~GdiObject() = default;
  LiveCounter<GdiObject> live;
};

// A display-compatible bitmap: RGB565, top row first, no padding.
struct Bitmap : GdiObject {
  int width = 0;
  int height = 0;
  std::vector<std::uint16_t> pixels;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
};

// The bitmap a new memory context holds; DeleteObject leaves it alone.
Bitmap* StockBitmap();

struct Palette : GdiObject {
  std::vector<PALETTEENTRY> entries;
};

// A window on 16-bit pixels that a device context draws into or reads from.
struct PixelView {
  std::uint16_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // in pixels
  std::uint16_t* Row(int y) const { return pixels + static_cast<size_t>(y) * pitch; }
};

struct DeviceContext {
  enum class Kind { Memory, Surface, Display };
  Kind kind = Kind::Memory;
  HGDIOBJ selectedBitmap = nullptr;  // memory contexts: the bitmap drawn into
  HPALETTE selectedPalette = nullptr;
  PixelView surface;  // surface contexts: the locked surface memory
  LiveCounter<DeviceContext> live;
};

inline int LiveGdiObjects() { return LiveCounter<GdiObject>::count; }
inline int LiveDeviceContexts() { return LiveCounter<DeviceContext>::count; }

// The pixels a device context stands for right now; empty if there are none.
PixelView ViewOf(HDC dc);

// A device context on a surface's memory, for the surface's GetDC.
HDC CreateSurfaceDC(const PixelView& view);
