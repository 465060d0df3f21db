// The DirectDraw object: creation, the version 7 interface, the exclusive
// full-screen mode and the making of surfaces. Only the one mode the game asks
// for exists: 800 x 600 at 16 bits, carried out by the host.
#include <new>

#include "platform/ddraw.h"
#include "platform/host.h"
#include "platform/screen.h"

HRESULT DirectDrawCreate(GUID*, IDirectDraw** out, Unknown* outer) {
  if (!host().Call("DirectDrawCreate")) return DDERR_GENERIC;
  if (!out || outer) return DDERR_INVALIDPARAMS;
  *out = new IDirectDraw;
  return DD_OK;
}

HRESULT IDirectDraw::QueryInterface(REFIID iid, void** out) {
  if (!Trace("QueryInterface")) return E_NOINTERFACE;
  if (!out) return E_POINTER;
  if (iid != IID_IDirectDraw7) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  *out = new IDirectDraw7;
  return S_OK;
}

HRESULT IDirectDraw7::SetCooperativeLevel(HWND, DWORD flags) {
  if (!Trace("SetCooperativeLevel")) return DDERR_GENERIC;
  // Full-screen and exclusive go together or not at all.
  const bool fullscreen = (flags & DDSCL_FULLSCREEN) != 0;
  const bool exclusive = (flags & DDSCL_EXCLUSIVE) != 0;
  if (fullscreen != exclusive) return DDERR_INVALIDPARAMS;
  exclusive_ = exclusive;
  return DD_OK;
}

HRESULT IDirectDraw7::SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD, DWORD) {
  if (!Trace("SetDisplayMode")) return DDERR_GENERIC;
  if (!exclusive_) return DDERR_NOEXCLUSIVEMODE;
  if (width != kScreenWidth || height != kScreenHeight || bitsPerPixel != 16) return DDERR_INVALIDMODE;
  if (!host().EnterDisplayMode(kScreenWidth, kScreenHeight)) return DDERR_INVALIDMODE;
  modeSet_ = true;
  return DD_OK;
}

HRESULT IDirectDraw7::CreateSurface(DDSURFACEDESC2* desc, IDirectDrawSurface7** surface, Unknown* outer) {
  if (!Trace("CreateSurface")) return DDERR_GENERIC;
  if (!surface) return DDERR_INVALIDPARAMS;
  *surface = nullptr;
  if (!desc || outer || desc->dwSize != sizeof(DDSURFACEDESC2) || !(desc->dwFlags & DDSD_CAPS)) {
    return DDERR_INVALIDPARAMS;
  }
  // A surface as big as a hostile bitmap asks for is refused, not a crash.
  try {
    if (desc->ddsCaps.dwCaps & DDSCAPS_PRIMARYSURFACE) return CreatePrimary(*desc, surface);
    return CreateOffscreen(*desc, surface);
  } catch (const std::bad_alloc&) {
    return DDERR_OUTOFMEMORY;
  }
}

HRESULT IDirectDraw7::CreatePrimary(const DDSURFACEDESC2& desc, IDirectDrawSurface7** surface) {
  constexpr DWORD kFlippingPrimary = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
  if (desc.dwFlags != (DDSD_CAPS | DDSD_BACKBUFFERCOUNT) || desc.ddsCaps.dwCaps != kFlippingPrimary ||
      desc.dwBackBufferCount != 1) {
    return DDERR_INVALIDCAPS;
  }
  if (!modeSet_) return DDERR_NOEXCLUSIVEMODE;
  auto* back = new IDirectDrawSurface7(kScreenWidth, kScreenHeight);
  IDirectDrawSurface7* front = nullptr;
  try {
    front = new IDirectDrawSurface7(kScreenWidth, kScreenHeight);
  } catch (...) {
    back->DropReference();
    throw;
  }
  front->primary_ = true;
  front->backBuffer_ = back;
  *surface = front;
  return DD_OK;
}

HRESULT IDirectDraw7::CreateOffscreen(const DDSURFACEDESC2& desc, IDirectDrawSurface7** surface) {
  if (desc.dwFlags != (DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT) || desc.ddsCaps.dwCaps != DDSCAPS_OFFSCREENPLAIN) {
    return DDERR_INVALIDCAPS;
  }
  // The width and height are DWORDs; anything beyond an int is no surface.
  constexpr DWORD kLargest = 1u << 15;
  if (desc.dwWidth == 0 || desc.dwHeight == 0 || desc.dwWidth > kLargest || desc.dwHeight > kLargest) {
    return DDERR_INVALIDPARAMS;
  }
  *surface = new IDirectDrawSurface7(static_cast<int>(desc.dwWidth), static_cast<int>(desc.dwHeight));
  return DD_OK;
}
