// Drawing into a surface: colour fills (Blt) and copies from another surface,
// opaque or leaving out the source's key colour (BltFast). Nothing is clipped:
// a rectangle that does not fit is refused before a single pixel is written.
#include <algorithm>
#include <vector>

#include "platform/ddraw.h"
#include "platform/pixel_blits.h"

namespace {

// A keyed copy this large copies runs of pixels without the key as plain rows;
// below it splitting the rows costs more than it saves.
constexpr int kRowRunsFrom = 1 << 16;
// Keyed copies this wide leave out the key around each row's ink; in narrower
// ones finding it costs more than it saves.
constexpr int kInkFrom = 128;

// A rectangle of the surface, or all of it when none is given. False when the
// rectangle is empty or reaches outside.
bool AreaOf(const IDirectDrawSurface7& surface, const RECT* rect, RECT* area) {
  if (!rect) {
    *area = RECT{0, 0, surface.Width(), surface.Height()};
    return true;
  }
  if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
      rect->right > surface.Width() || rect->bottom > surface.Height()) {
    return false;
  }
  *area = *rect;
  return true;
}

}  // namespace

HRESULT IDirectDrawSurface7::Blt(RECT* dstRect, IDirectDrawSurface7* src, RECT* srcRect, DWORD flags,
                                 DDBLTFX* fx) {
  if (!Trace("Blt")) return DDERR_GENERIC;
  // Only fills: the game copies pictures with BltFast.
  if ((flags & ~(DDBLT_COLORFILL | DDBLT_WAIT)) != 0 || (flags & DDBLT_COLORFILL) == 0) return DDERR_UNSUPPORTED;
  if (!fx || fx->dwSize != sizeof(DDBLTFX) || src || srcRect) return DDERR_INVALIDPARAMS;
  RECT area;
  if (!AreaOf(*this, dstRect, &area)) return DDERR_INVALIDRECT;
  if (Busy()) return DDERR_SURFACEBUSY;
  const auto color = static_cast<std::uint16_t>(fx->dwFillColor);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  std::uint16_t* to = pixels_.Write() + static_cast<size_t>(area.top) * width_ + area.left;
  // Rows as wide as the surface follow each other in memory: one long row.
  if (width == width_) {
    FillPixels(to, width * height, width * height, 1, color);
  } else {
    FillPixels(to, width_, width, height, color);
  }
  return DD_OK;
}

HRESULT IDirectDrawSurface7::BltFast(DWORD x, DWORD y, IDirectDrawSurface7* src, RECT* srcRect, DWORD flags) {
  if (!Trace("BltFast")) return DDERR_GENERIC;
  if (!src) return DDERR_INVALIDPARAMS;
  if (flags & ~(DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT)) return DDERR_UNSUPPORTED;
  const bool keyed = (flags & DDBLTFAST_SRCCOLORKEY) != 0;
  if (keyed && !src->hasKey_) return DDERR_NOCOLORKEY;
  RECT area;
  if (!AreaOf(*src, srcRect, &area)) return DDERR_INVALIDRECT;
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (std::uint64_t{x} + width > static_cast<std::uint64_t>(width_) ||
      std::uint64_t{y} + height > static_cast<std::uint64_t>(height_)) {
    return DDERR_INVALIDRECT;
  }
  if (Busy() || src->Busy()) return DDERR_SURFACEBUSY;

  // The target first: making its pixels its own may move them, even when it is
  // the source too.
  std::uint16_t* to = pixels_.Write() + static_cast<size_t>(y) * width_ + x;
  const std::uint16_t* from = src->pixels_.Read() + static_cast<size_t>(area.top) * src->width_ + area.left;
  int fromPitch = src->width_;
  // A blit within one surface reads a copy, so overlapping rows stay whole.
  std::vector<std::uint16_t> copy;
  if (src == this) {
    copy.resize(static_cast<size_t>(width) * height);
    CopyPixels(copy.data(), width, from, fromPitch, width, height);
    from = copy.data();
    fromPitch = width;
  }
  if (!keyed) {
    CopyPixels(to, width_, from, fromPitch, width, height);
  } else if (src == this || width < kInkFrom) {
    CopyKeyedPixels(to, width_, from, fromPitch, width, height, src->key_);
  } else {
    src->keyRows_.Update(src->pixels_, src->width_, src->height_, src->key_);
    const PixelSpan* ink = src->keyRows_.Ink() + area.top;
    if (width * height < kRowRunsFrom) {
      CopyKeyedPixels(to, width_, from, fromPitch, width, height, src->key_, ink, area.left);
    } else {
      // Each row's longest run without the key is copied as plain pixels; only
      // the ink around it is looked at pixel by pixel. Rows whose run spans the
      // rectangle are copied together.
      auto runOf = [&](int row) { return src->keyRows_.Clear(area.top + row); };
      auto spans = [&](PixelSpan run) { return run.begin <= area.left && run.end >= area.right; };
      for (int row = 0; row < height;) {
        std::uint16_t* d = to + static_cast<size_t>(row) * width_;
        const std::uint16_t* s = from + static_cast<size_t>(row) * fromPitch;
        const PixelSpan run = runOf(row);
        if (spans(run)) {
          int end = row + 1;
          while (end < height && spans(runOf(end))) ++end;
          CopyPixels(d, width_, s, fromPitch, width, end - row);
          row = end;
          continue;
        }
        // The row's ink and its run in the rectangle's own columns; the run
        // lies within the ink, and both are empty where they lie outside.
        const auto [inkBegin, inkEnd] = SpanWithin(ink[row], area.left, width);
        const int begin = std::clamp(run.begin - area.left, inkBegin, inkEnd);
        const int end = std::clamp(run.end - area.left, begin, inkEnd);
        if (begin > inkBegin) {
          CopyKeyedPixels(d + inkBegin, width_, s + inkBegin, fromPitch, begin - inkBegin, 1, src->key_);
        }
        if (end > begin) CopyPixels(d + begin, width_, s + begin, fromPitch, end - begin, 1);
        if (inkEnd > end) CopyKeyedPixels(d + end, width_, s + end, fromPitch, inkEnd - end, 1, src->key_);
        ++row;
      }
    }
  }
  return DD_OK;
}
