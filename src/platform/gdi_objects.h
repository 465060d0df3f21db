// What the GDI handles point at. Shared by the parts of the layer that make or
// read bitmaps, palettes and device contexts; the game never sees inside.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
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

// Leaves new elements as the memory comes, unless a value is given: for
// buffers whose maker writes every element next.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
      ::new (static_cast<void*>(p)) U;
    } else {
      ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
  }
};

// A display-compatible bitmap: RGB565, top row first, no padding.
struct Bitmap : GdiObject {
  // Black, or left for a maker that writes every pixel next.
  enum class Fill { Black, None };
  Bitmap(int w, int h, Fill fill = Fill::Black) : width(w), height(h) {
    const size_t count = static_cast<size_t>(w) * h;
    if (fill == Fill::Black) {
      pixels.assign(count, 0);
    } else {
      pixels.resize(count);
    }
  }
  std::uint16_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const std::uint16_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }

  int width = 0;
  int height = 0;
  std::vector<std::uint16_t, UninitialisedAllocator<std::uint16_t>> pixels;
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
