// What the GDI handles point at. Shared by the parts of the layer that make or
// read bitmaps, palettes and device contexts; the game never sees inside.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi.h"
#include "platform/pixel_memory.h"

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
  Bitmap(int w, int h, PixelMemory::Start start = PixelMemory::Start::Black)
      : width(w), height(h), pixels(static_cast<size_t>(w) * h, start) {}
  std::span<const std::uint16_t> Pixels() const { return {pixels.Read(), pixels.size()}; }
  const std::uint16_t* Row(int y) const { return pixels.Read() + static_cast<size_t>(y) * width; }
  std::uint16_t* RowToWrite(int y) { return pixels.Write() + static_cast<size_t>(y) * width; }

  int width = 0;
  int height = 0;
  PixelMemory pixels;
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
  // Surface contexts: a surface's pixels, which a whole-bitmap copy may share;
  // or, without them, plain memory.
  PixelMemory* surfacePixels = nullptr;
  PixelView surface;
  LiveCounter<DeviceContext> live;
};

inline int LiveGdiObjects() { return LiveCounter<GdiObject>::count; }
inline int LiveDeviceContexts() { return LiveCounter<DeviceContext>::count; }

// The pixels a device context stands for right now, to read or to draw into;
// empty if there are none. A view to read may not be written through.
enum class Access { Read, Write };
PixelView ViewOf(HDC dc, Access access);

// A device context on a surface's pixels, for the surface's GetDC.
HDC CreateSurfaceDC(PixelMemory* pixels, int width, int height);
// A device context on plain memory.
HDC CreateSurfaceDC(const PixelView& view);
