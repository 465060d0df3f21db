// Bitmaps: loading a BMP file into a display-compatible bitmap, asking its size,
// making blank ones and deleting GDI objects.
#include <SDL.h>

#include "platform/gdi_objects.h"
#include "platform/host.h"
#include "platform/path_map.h"
#include "platform/rgb565.h"

HANDLE LoadImageA(HINSTANCE, LPCSTR name, UINT type, int, int, UINT flags) {
  if (!host().Call("LoadImageA") || !name || type != IMAGE_BITMAP || !(flags & LR_LOADFROMFILE)) {
    return nullptr;
  }
  SDL_Surface* loaded = SDL_LoadBMP(MapPath(name).c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return nullptr;

  auto* bitmap = new Bitmap(rgb->w, rgb->h);
  SDL_LockSurface(rgb);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch);
    std::uint16_t* out = bitmap->pixels.data() + static_cast<size_t>(y) * rgb->w;
    for (int x = 0; x < rgb->w; ++x) {
      const Uint32 p = row[x];
      out[x] = ToRgb565(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
    }
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  // A handle always points at the GdiObject, whatever the object's type.
  return static_cast<GdiObject*>(bitmap);
}

int GetObjectA(HANDLE object, int size, void* out) {
  host().Call("GetObjectA");
  auto* bitmap = dynamic_cast<Bitmap*>(static_cast<GdiObject*>(object));
  if (!bitmap || !out || size < static_cast<int>(sizeof(BITMAP))) return 0;
  BITMAP bm{};
  bm.bmWidth = bitmap->width;
  bm.bmHeight = bitmap->height;
  bm.bmWidthBytes = bitmap->width * 2;
  bm.bmPlanes = 1;
  bm.bmBitsPixel = 16;
  *static_cast<BITMAP*>(out) = bm;
  return sizeof(BITMAP);
}

BOOL DeleteObject(HGDIOBJ object) {
  host().Call("DeleteObject", object);
  if (!object) return FALSE;
  if (object == StockBitmap()) return TRUE;
  delete object;
  return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (!host().Call("CreateCompatibleBitmap") || width <= 0 || height <= 0) return nullptr;
  return new Bitmap(width, height);
}
