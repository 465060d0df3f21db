// Bitmaps: loading a BMP file into a display-compatible bitmap, asking its size,
// making blank ones and deleting GDI objects.
#include <cstdio>

#include "platform/bmp_load.h"
#include "platform/gdi_objects.h"
#include "platform/host.h"
#include "platform/path_map.h"

HANDLE LoadImageA(HINSTANCE, LPCSTR name, UINT type, int, int, UINT flags) {
  if (!host().Call("LoadImageA") || !name || type != IMAGE_BITMAP || !(flags & LR_LOADFROMFILE)) {
    return nullptr;
  }
  const std::string path = MapPath(name);
  std::string why;
  Bitmap* bitmap = LoadBmpFile(path, &why);
  if (!bitmap) {
    // The caller can only say the picture cannot be loaded; this says why.
    std::fprintf(stderr, "tarnello: cannot load %s: %s\n", path.c_str(), why.c_str());
    return nullptr;
  }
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
