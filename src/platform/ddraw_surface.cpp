// A surface's own operations besides blits: the flipping chain, device contexts
// on its memory, locking, and its source colour key.
#include <utility>

#include "platform/ddraw.h"
#include "platform/gdi_objects.h"
#include "platform/host.h"
#include "platform/screen.h"

// Hands out the back buffer with an added reference, which the caller must release; only a request
// for exactly DDSCAPS_BACKBUFFER matches.
HRESULT IDirectDrawSurface7::GetAttachedSurface(DDSCAPS2* caps, IDirectDrawSurface7** surface) {
  if (!Trace("GetAttachedSurface")) return DDERR_GENERIC;
  if (!caps || !surface) return DDERR_INVALIDPARAMS;
  *surface = nullptr;
  if (caps->dwCaps != DDSCAPS_BACKBUFFER || !backBuffer_) return DDERR_NOTFOUND;
  backBuffer_->AddRef();
  *surface = backBuffer_;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::Flip(IDirectDrawSurface7* target, DWORD) {
  if (!Trace("Flip")) return DDERR_GENERIC;
  if (!primary_ || !backBuffer_) return DDERR_NOTFLIPPABLE;
  // The only target accepted is null or this surface's own back buffer.
  if (target && target != backBuffer_) return DDERR_INVALIDPARAMS;
  if (Busy() || backBuffer_->Busy()) return DDERR_SURFACEBUSY;
  // The buffers change places; each surface object keeps its role.
  pixels_.Swap(backBuffer_->pixels_);
  // Rows are packed, so the pitch is the width times two bytes: a 640-wide surface gives 1280.
  const int pitchBytes = width_ * static_cast<int>(sizeof(std::uint16_t));
  // After the swap, pixels_ holds the frame just drawn into the back buffer, so that frame is
  // remembered and presented.
  RememberShownFrame(pixels_.Read(), pitchBytes);
  host().Present(pixels_.Read(), pitchBytes);
  return DD_OK;
}

HRESULT IDirectDrawSurface7::GetDC(HDC* dc) {
  if (!Trace("GetDC")) return DDERR_GENERIC;
  if (!dc) return DDERR_INVALIDPARAMS;
  // One device context at a time, and none while the surface is locked.
  if (dc_) return DDERR_DCALREADYCREATED;
  if (locked_) return DDERR_SURFACEBUSY;
  dc_ = CreateSurfaceDC(&pixels_, width_, height_);
  *dc = dc_;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::ReleaseDC(HDC dc) {
  if (!Trace("ReleaseDC")) return DDERR_GENERIC;
  // Only the context this surface handed out is accepted; deleting it lets GetDC make a new one.
  if (!dc || dc != dc_) return DDERR_INVALIDPARAMS;
  delete dc_;
  dc_ = nullptr;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::Lock(RECT* rect, DDSURFACEDESC2* desc, DWORD, HANDLE) {
  if (!Trace("Lock")) return DDERR_GENERIC;
  if (!desc || desc->dwSize != sizeof(DDSURFACEDESC2)) return DDERR_INVALIDPARAMS;
  if (Busy()) return DDERR_SURFACEBUSY;
  RECT area{0, 0, width_, height_};
  if (rect) {
    // Right and bottom are exclusive, so they may equal the surface size; an empty or inverted
    // rectangle fails.
    if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
        rect->right > width_ || rect->bottom > height_) {
      return DDERR_INVALIDRECT;
    }
    area = *rect;
  }
  // The caller's dwSize survives the reset of the descriptor.
  const DWORD size = desc->dwSize;
  *desc = DDSURFACEDESC2{};
  desc->dwSize = size;
  desc->dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT | DDSD_LPSURFACE;
  desc->dwWidth = static_cast<DWORD>(area.right - area.left);
  desc->dwHeight = static_cast<DWORD>(area.bottom - area.top);
  // The pitch stays the full row even for a sub-rectangle.
  desc->lPitch = width_ * static_cast<LONG>(sizeof(std::uint16_t));
  // Points at the rectangle's top-left: for left 10 and top 5 on a 640-wide surface, that is
  // element 5*640+10 = 3210 of the buffer.
  desc->lpSurface = pixels_.Write() + static_cast<size_t>(area.top) * width_ + area.left;
  desc->ddpfPixelFormat.dwSize = sizeof(DDPIXELFORMAT);
  desc->ddpfPixelFormat.dwFlags = DDPF_RGB;
  desc->ddpfPixelFormat.dwRGBBitCount = 16;
  // Red takes the top five bits, green the middle six and blue the low five.
  desc->ddpfPixelFormat.dwRBitMask = 0xF800;
  desc->ddpfPixelFormat.dwGBitMask = 0x07E0;
  desc->ddpfPixelFormat.dwBBitMask = 0x001F;
  desc->ddsCaps.dwCaps = primary_ ? (DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX)
                                  : DDSCAPS_OFFSCREENPLAIN;
  // locked_ stays set until Unlock, and GetDC is refused meanwhile.
  locked_ = true;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::Unlock(RECT*) {
  if (!Trace("Unlock")) return DDERR_GENERIC;
  // Locks do not nest: one Unlock clears any lock.
  if (!locked_) return DDERR_NOTLOCKED;
  locked_ = false;
  return DD_OK;
}

HRESULT IDirectDrawSurface7::SetColorKey(DWORD flags, DDCOLORKEY* key) {
  if (!Trace("SetColorKey")) return DDERR_GENERIC;
  // Only the source key of blits exists here, and it is one colour, not a range.
  if (flags != DDCKEY_SRCBLT) return DDERR_UNSUPPORTED;
  // A null key removes the colour key.
  if (!key) {
    hasKey_ = false;
    return DD_OK;
  }
  hasKey_ = true;
  // Only the low value is kept, cut to 16 bits to match the pixel format.
  key_ = static_cast<std::uint16_t>(key->dwColorSpaceLowValue);
  return DD_OK;
}
