// Device contexts: memory contexts holding a bitmap, contexts on a surface's
// memory and the display context, with pixel copies between them.
#include <algorithm>
#include <cstring>

#include "platform/gdi_objects.h"
#include "platform/host.h"
#include "platform/rgb565.h"
#include "platform/screen.h"

// A memory context starts with the 1 x 1 stock bitmap selected, as the real one.
// It is shared and never deleted, so a context whose bitmap was swapped and
// never swapped back leaks nothing.
Bitmap* StockBitmap() {
  static Bitmap stock(1, 1);
  return &stock;
}

namespace {

PixelView ViewOfMemory(PixelMemory& memory, int width, int height, Access access) {
  // A view to read is never written through, so it may point at shared pixels.
  std::uint16_t* pixels = access == Access::Write ? memory.Write() : const_cast<std::uint16_t*>(memory.Read());
  return PixelView{pixels, width, height, width};
}

}  // namespace

PixelView ViewOf(HDC dc, Access access) {
  if (!dc) return {};
  switch (dc->kind) {
    case DeviceContext::Kind::Display: return ShownFrame();
    case DeviceContext::Kind::Surface:
      if (!dc->surfacePixels) return dc->surface;
      return ViewOfMemory(*dc->surfacePixels, dc->surface.width, dc->surface.height, access);
    case DeviceContext::Kind::Memory: {
      auto* bitmap = dynamic_cast<Bitmap*>(dc->selectedBitmap);
      if (!bitmap) return {};
      return ViewOfMemory(bitmap->pixels, bitmap->width, bitmap->height, access);
    }
  }
  return {};
}

HDC CreateSurfaceDC(PixelMemory* pixels, int width, int height) {
  HDC dc = CreateSurfaceDC(PixelView{nullptr, width, height, width});
  dc->surfacePixels = pixels;
  return dc;
}

HDC CreateSurfaceDC(const PixelView& view) {
  auto* dc = new DeviceContext;
  dc->kind = DeviceContext::Kind::Surface;
  dc->surface = view;
  return dc;
}

HDC CreateDCA(LPCSTR driver, LPCSTR, LPCSTR, const void*) {
  if (!host().Call("CreateDCA") || !driver || std::strcmp(driver, "DISPLAY") != 0) return nullptr;
  auto* dc = new DeviceContext;
  dc->kind = DeviceContext::Kind::Display;
  return dc;
}

HDC CreateCompatibleDC(HDC) {
  if (!host().Call("CreateCompatibleDC")) return nullptr;
  auto* dc = new DeviceContext;
  dc->selectedBitmap = StockBitmap();
  return dc;
}

BOOL DeleteDC(HDC dc) {
  host().Call("DeleteDC", dc);
  if (!dc) return FALSE;
  // A bitmap selected by the caller stays the caller's.
  delete dc;
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  host().Call("SelectObject", object);
  if (!dc || dc->kind != DeviceContext::Kind::Memory || !dynamic_cast<Bitmap*>(object)) return nullptr;
  HGDIOBJ previous = dc->selectedBitmap;
  dc->selectedBitmap = object;
  return previous;
}

namespace {

// A whole bitmap into the whole of a surface of its size: the surface takes
// the bitmap's pixels as they are, to copy only if either is drawn into.
bool ShareWholeBitmap(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY) {
  if (dst->kind != DeviceContext::Kind::Surface || !dst->surfacePixels || src->kind != DeviceContext::Kind::Memory) {
    return false;
  }
  auto* bitmap = dynamic_cast<Bitmap*>(src->selectedBitmap);
  if (!bitmap || x != 0 || y != 0 || srcX != 0 || srcY != 0 || width != bitmap->width ||
      height != bitmap->height || width != dst->surface.width || height != dst->surface.height) {
    return false;
  }
  dst->surfacePixels->Share(bitmap->pixels);
  return true;
}

}  // namespace

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  host().Call("BitBlt");
  if (!dst || !src || rop != SRCCOPY || width < 0 || height < 0) return FALSE;
  if (ShareWholeBitmap(dst, x, y, width, height, src, srcX, srcY)) return TRUE;
  const PixelView from = ViewOf(src, Access::Read);
  const PixelView to = ViewOf(dst, Access::Write);
  if (!to.pixels || !from.pixels) return FALSE;
  // Clip to both sides; what lies outside either is left alone.
  if (x < 0) { srcX -= x; width += x; x = 0; }
  if (y < 0) { srcY -= y; height += y; y = 0; }
  if (srcX < 0) { x -= srcX; width += srcX; srcX = 0; }
  if (srcY < 0) { y -= srcY; height += srcY; srcY = 0; }
  width = std::min({width, to.width - x, from.width - srcX});
  height = std::min({height, to.height - y, from.height - srcY});
  if (width <= 0 || height <= 0) return TRUE;
  for (int row = 0; row < height; ++row) {
    std::memmove(to.Row(y + row) + x, from.Row(srcY + row) + srcX, static_cast<size_t>(width) * 2);
  }
  return TRUE;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  host().Call("GetPixel");
  const PixelView view = ViewOf(dc, Access::Read);
  if (!view.pixels || x < 0 || y < 0 || x >= view.width || y >= view.height) return CLR_INVALID;
  return ToColorRef(view.Row(y)[x]);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  host().Call("SetPixel");
  const PixelView view = ViewOf(dc, Access::Write);
  if (!view.pixels || x < 0 || y < 0 || x >= view.width || y >= view.height || color == CLR_INVALID) {
    return CLR_INVALID;
  }
  const std::uint16_t p = ToRgb565(color);
  view.Row(y)[x] = p;
  return ToColorRef(p);
}
