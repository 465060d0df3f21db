// The display stand-in set up as the game sets it up, for the tests of its
// surfaces and blits.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/ddraw.h"
#include "support/ref.h"

// A new off-screen surface of the display whose pixel (x, y) is pixelAt(x, y).
template <class F>
IDirectDrawSurface7* NewSurface(IDirectDraw7* dd, int width, int height, F pixelAt) {
  // EXPECT_EQ is used below because gtest's ASSERT macros only work in functions returning void,
  // and this one returns the surface.
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.dwWidth = static_cast<DWORD>(width);
  desc.dwHeight = static_cast<DWORD>(height);
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  IDirectDrawSurface7* surface = nullptr;
  EXPECT_EQ(dd->CreateSurface(&desc, &surface, nullptr), DD_OK);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels are stored row by row with no padding, so (2, 1) on a surface 4 wide goes to index
      // 1 * 4 + 2 = 6; pixelAt's result is cut to 16 bits.
      surface->Pixels()[y * width + x] = static_cast<std::uint16_t>(pixelAt(x, y));
    }
  }
  // The caller owns this reference; Surface wraps it in a Ref so it is released.
  return surface;
}

// Members are destroyed in reverse order (back, front, dd), so both surfaces are released before
// the display object.
struct TestDisplay {
  Ref<IDirectDraw7> dd;
  Ref<IDirectDrawSurface7> front;
  Ref<IDirectDrawSurface7> back;

  TestDisplay() {
    IDirectDraw* first = nullptr;
    EXPECT_EQ(DirectDrawCreate(nullptr, &first, nullptr), DD_OK);
    IDirectDraw7* dd7 = nullptr;
    // The version-7 interface is queried from the first object, and that object's reference is
    // dropped at once, so dd holds the only reference the constructor keeps.
    EXPECT_EQ(first->QueryInterface(IID_IDirectDraw7, reinterpret_cast<void**>(&dd7)), S_OK);
    first->Release();
    dd.reset(dd7);
    EXPECT_EQ(dd->SetCooperativeLevel(nullptr, 0x53), DD_OK);
    // A 16-bit mode, matching the 16-bit pixels that PixelsOf copies out.
    EXPECT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.dwBackBufferCount = 1;
    // A flipping chain with one back buffer: the created primary is the front, and the back buffer
    // is fetched from it below.
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
    IDirectDrawSurface7* primary = nullptr;
    EXPECT_EQ(dd->CreateSurface(&desc, &primary, nullptr), DD_OK);
    front.reset(primary);
    DDSCAPS2 caps{DDSCAPS_BACKBUFFER, 0, 0, 0};
    IDirectDrawSurface7* attached = nullptr;
    // The attached surface comes back with its own reference, which back then owns.
    EXPECT_EQ(front->GetAttachedSurface(&caps, &attached), DD_OK);
    back.reset(attached);
  }

  // An off-screen surface whose pixel (x, y) is pixelAt(x, y).
  template <class F>
  Ref<IDirectDrawSurface7> Surface(int width, int height, F pixelAt) {
    return Ref<IDirectDrawSurface7>(NewSurface(dd.get(), width, height, pixelAt));
  }
};

// Copies width * height pixels, top row first, widening to size_t before the multiply; an 800 x
// 600 surface gives 480000 entries.
inline std::vector<std::uint16_t> PixelsOf(const IDirectDrawSurface7& surface) {
  return std::vector<std::uint16_t>(surface.Pixels(),
                                    surface.Pixels() + static_cast<size_t>(surface.Width()) * surface.Height());
}
