// The display stand-in: a DirectDraw object, a flipping primary surface with one
// back buffer, and plain off-screen surfaces, all held in memory as RGB565.
// Flip hands the new front surface to the host to show.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi.h"
#include "platform/key_rows.h"
#include "platform/pixel_memory.h"
#include "platform/unknown.h"

// Results returned by the interfaces below; several reuse the generic COM codes.
constexpr HRESULT DD_OK = S_OK;
constexpr HRESULT DDERR_GENERIC = E_FAIL;
constexpr HRESULT DDERR_INVALIDPARAMS = E_INVALIDARG;
constexpr HRESULT DDERR_INVALIDRECT = static_cast<HRESULT>(0x88760096u);
constexpr HRESULT DDERR_INVALIDMODE = static_cast<HRESULT>(0x88760078u);
constexpr HRESULT DDERR_NOTFOUND = static_cast<HRESULT>(0x887600FFu);
constexpr HRESULT DDERR_NOCOLORKEY = static_cast<HRESULT>(0x887600D7u);
constexpr HRESULT DDERR_DCALREADYCREATED = static_cast<HRESULT>(0x8876026Cu);
constexpr HRESULT DDERR_UNSUPPORTED = E_NOTIMPL;
constexpr HRESULT DDERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DDERR_INVALIDCAPS = static_cast<HRESULT>(0x88760064u);
constexpr HRESULT DDERR_INVALIDOBJECT = static_cast<HRESULT>(0x88760082u);
constexpr HRESULT DDERR_NOEXCLUSIVEMODE = static_cast<HRESULT>(0x887600E1u);
constexpr HRESULT DDERR_NOCOOPERATIVELEVELSET = static_cast<HRESULT>(0x887600D4u);
constexpr HRESULT DDERR_NOTFLIPPABLE = static_cast<HRESULT>(0x88760154u);
constexpr HRESULT DDERR_NOTLOCKED = static_cast<HRESULT>(0x88760248u);
constexpr HRESULT DDERR_SURFACEBUSY = static_cast<HRESULT>(0x887601AEu);

// Flags for SetCooperativeLevel, which requires full-screen and exclusive together.
constexpr DWORD DDSCL_FULLSCREEN = 0x01;
constexpr DWORD DDSCL_ALLOWREBOOT = 0x02;
constexpr DWORD DDSCL_EXCLUSIVE = 0x10;
constexpr DWORD DDSCL_ALLOWMODEX = 0x40;

// Bits of DDSURFACEDESC2::dwFlags naming the fields filled in; CreateSurface accepts only exact
// combinations.
constexpr DWORD DDSD_CAPS = 0x1;
constexpr DWORD DDSD_HEIGHT = 0x2;
constexpr DWORD DDSD_WIDTH = 0x4;
constexpr DWORD DDSD_PITCH = 0x8;
constexpr DWORD DDSD_BACKBUFFERCOUNT = 0x20;
constexpr DWORD DDSD_LPSURFACE = 0x800;
constexpr DWORD DDSD_PIXELFORMAT = 0x1000;

constexpr DWORD DDPF_RGB = 0x40;

// A primary surface must ask for FLIP and COMPLEX as well; an off-screen one for OFFSCREENPLAIN
// alone.
constexpr DWORD DDSCAPS_BACKBUFFER = 0x4;
constexpr DWORD DDSCAPS_COMPLEX = 0x8;
constexpr DWORD DDSCAPS_FLIP = 0x10;
constexpr DWORD DDSCAPS_OFFSCREENPLAIN = 0x40;
constexpr DWORD DDSCAPS_PRIMARYSURFACE = 0x200;

// Blt accepts only COLORFILL, with or without WAIT; BltFast accepts SRCCOLORKEY and WAIT, and
// NOCOLORKEY, being zero, asks for an opaque copy.
constexpr DWORD DDBLT_COLORFILL = 0x400;
constexpr DWORD DDBLT_WAIT = 0x01000000;
constexpr DWORD DDBLTFAST_NOCOLORKEY = 0x0;
constexpr DWORD DDBLTFAST_SRCCOLORKEY = 0x1;
constexpr DWORD DDBLTFAST_WAIT = 0x10;
constexpr DWORD DDFLIP_WAIT = 0x1;
constexpr DWORD DDLOCK_WAIT = 0x1;
constexpr DWORD DDCKEY_SRCBLT = 0x8;

// The only id IDirectDraw::QueryInterface answers; any other gets E_NOINTERFACE.
inline constexpr IID IID_IDirectDraw7{0x15E65EC0, 0x3B9C, 0x11D2, {0xB9, 0x2F, 0x00, 0x60, 0x97, 0x97, 0xEA, 0x5B}};

struct DDCOLORKEY {
  DWORD dwColorSpaceLowValue;
  DWORD dwColorSpaceHighValue;
};

struct DDPIXELFORMAT {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwFourCC;
  DWORD dwRGBBitCount;
  DWORD dwRBitMask;
  DWORD dwGBitMask;
  DWORD dwBBitMask;
  DWORD dwRGBAlphaBitMask;
};

struct DDSCAPS2 {
  DWORD dwCaps;
  DWORD dwCaps2;
  DWORD dwCaps3;
  DWORD dwCaps4;
};

// Callers set dwSize to sizeof(DDSURFACEDESC2); CreateSurface refuses any other size.
struct DDSURFACEDESC2 {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwHeight;
  DWORD dwWidth;
  LONG lPitch;
  DWORD dwBackBufferCount;
  DWORD dwRefreshRate;
  DWORD dwAlphaBitDepth;
  DWORD dwReserved;
  void* lpSurface;
  DDCOLORKEY ddckCKDestOverlay;
  DDCOLORKEY ddckCKDestBlt;
  DDCOLORKEY ddckCKSrcOverlay;
  DDCOLORKEY ddckCKSrcBlt;
  DDPIXELFORMAT ddpfPixelFormat;
  DDSCAPS2 ddsCaps;
  DWORD dwTextureStage;
};

// Blt checks dwSize and uses only dwFillColor, cut to a 16-bit RGB565 value.
struct DDBLTFX {
  DWORD dwSize;
  DWORD dwDDFX;
  DWORD dwROP;
  DWORD dwFillColor;
};

// A surface of width by height RGB565 pixels with an optional key colour. Blt and BltFast refuse
// to draw while a DC or a lock is out, and take a rectangle only when it fits wholly.
class IDirectDrawSurface7 : public Unknown {
 public:
  IDirectDrawSurface7(int width, int height);

  HRESULT Blt(RECT* dstRect, IDirectDrawSurface7* src, RECT* srcRect, DWORD flags, DDBLTFX* fx);
  HRESULT BltFast(DWORD x, DWORD y, IDirectDrawSurface7* src, RECT* srcRect, DWORD flags);
  HRESULT Flip(IDirectDrawSurface7* target, DWORD flags);
  HRESULT GetAttachedSurface(DDSCAPS2* caps, IDirectDrawSurface7** surface);
  HRESULT GetDC(HDC* dc);
  HRESULT ReleaseDC(HDC dc);
  HRESULT Lock(RECT* rect, DDSURFACEDESC2* desc, DWORD flags, HANDLE event);
  HRESULT Unlock(RECT* rect);
  HRESULT SetColorKey(DWORD flags, DDCOLORKEY* key);

  // For the layer and for tests: the pixels, top row first, no padding.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // BltFast takes the target's writable pointer before the source's readable one, as the existing
  // comment there says getting write access may move the pixels.
  std::uint16_t* Pixels() { return pixels_.Write(); }
  const std::uint16_t* Pixels() const { return pixels_.Read(); }
  // No bounds check: x and y must lie inside the surface.
  std::uint16_t PixelAt(int x, int y) const { return pixels_.Read()[static_cast<size_t>(y) * width_ + x]; }
  bool HasColorKey() const { return hasKey_; }
  std::uint16_t ColorKey() const { return key_; }

 protected:
  // Protected, so a surface ends through its reference count, as CreatePrimary ends a back buffer
  // with DropReference.
  ~IDirectDrawSurface7() override;

 private:
  // IDirectDraw7 sets primary_ and backBuffer_ when it builds the flipping pair.
  friend class IDirectDraw7;
  // Drawing into or flipping memory that a DC or a lock hands out would pull it
  // from under its user.
  bool Busy() const { return dc_ != nullptr || locked_; }

  int width_;
  int height_;
  PixelMemory pixels_;
  bool hasKey_ = false;
  std::uint16_t key_ = 0;
  // BltFast refreshes it with Update before using its per-row ink and clear runs.
  KeyRows keyRows_;  // for keyed copies from this surface
  HDC dc_ = nullptr;
  bool locked_ = false;
  // The flipping chain: the primary surface holds a reference to its back buffer.
  IDirectDrawSurface7* backBuffer_ = nullptr;
  // True only for the front surface CreatePrimary makes; the back buffer stays false.
  bool primary_ = false;
};

// Refuses SetDisplayMode before an exclusive cooperative level, and a primary surface before the
// display mode; off-screen surfaces need neither.
class IDirectDraw7 : public Unknown {
 public:
  IDirectDraw7();
  HRESULT SetCooperativeLevel(HWND window, DWORD flags);
  HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD refreshRate, DWORD flags);
  HRESULT CreateSurface(DDSURFACEDESC2* desc, IDirectDrawSurface7** surface, Unknown* outer);

 protected:
  ~IDirectDraw7() override = default;

 private:
  HRESULT CreatePrimary(const DDSURFACEDESC2& desc, IDirectDrawSurface7** surface);
  HRESULT CreateOffscreen(const DDSURFACEDESC2& desc, IDirectDrawSurface7** surface);

  // Set by SetCooperativeLevel and checked by SetDisplayMode.
  bool exclusive_ = false;
  // Set only once the host has entered the screen mode; CreatePrimary checks it.
  bool modeSet_ = false;
};

// The first DirectDraw object, asked for its version 7 interface.
class IDirectDraw : public Unknown {
 public:
  IDirectDraw();
  // Each successful call returns a new IDirectDraw7.
  HRESULT QueryInterface(REFIID iid, void** out);

 protected:
  ~IDirectDraw() override = default;
};

// Fails on a null out or any outer object; the driver GUID is ignored.
HRESULT DirectDrawCreate(GUID* driver, IDirectDraw** out, Unknown* outer);
