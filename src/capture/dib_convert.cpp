// A device-dependent bitmap into a packed DIB: GDI sizes the block from the
// header first, then fills in the rows behind the header and its colour table.
#include "capture/screen_capture.h"

namespace {

// The bits per pixel a requested format is made with; 0 for a format refused.
WORD BitsUsed(WORD bitCount, DWORD compression) {
  switch (bitCount) {
    case 0:
      return compression == BI_RLE4 ? 4 : compression == BI_RLE8 ? 8 : 0;
    case 1: return compression == BI_RGB ? 1 : 0;
    case 4: return compression == BI_RGB || compression == BI_RLE4 ? 4 : 0;
    case 8: return compression == BI_RGB || compression == BI_RLE8 ? 8 : 0;
    case 24: return compression == BI_RGB ? 24 : 0;
    default: return 0;
  }
}

}  // namespace

HGLOBAL ConvertToDib(HBITMAP bitmap, WORD bitCount, DWORD compression, HPALETTE palette) {
  if (!bitmap) return nullptr;
  const WORD bitsUsed = BitsUsed(bitCount, compression);
  if (bitsUsed == 0) return nullptr;

  BITMAP size{};
  GetObjectA(bitmap, sizeof size, &size);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = size.bmWidth;
  header.biHeight = size.bmHeight;
  header.biPlanes = 1;
  header.biBitCount = bitsUsed;
  header.biCompression = compression;

  HGLOBAL dib = AllocDibHeader(header, bitmap);
  if (!dib) return nullptr;
  auto* info = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  if (!info) {
    GlobalFree(dib);
    return nullptr;
  }

  HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  HPALETTE previous = SelectPalette(display, palette, FALSE);
  RealizePalette(display);
  BYTE* rows = reinterpret_cast<BYTE*>(info) + info->biSize + DibPaletteBytes(info);
  if (GetDIBits(display, bitmap, 0, static_cast<UINT>(info->biHeight), rows, reinterpret_cast<BITMAPINFO*>(info),
                DIB_RGB_COLORS) == 0) {
    GlobalUnlock(dib);
    GlobalFree(dib);
    dib = nullptr;
  }
  SelectPalette(display, previous, TRUE);
  RealizePalette(display);
  DeleteDC(display);
  if (dib) GlobalUnlock(dib);
  return dib;
}

HGLOBAL AllocDibHeader(BITMAPINFOHEADER header, HBITMAP bitmap) {
  const WORD paletteBytes = DibPaletteBytes(&header);
  HGLOBAL dib = GlobalAlloc(GHND, header.biSize + paletteBytes);
  if (!dib) return nullptr;
  auto* info = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  if (!info) {
    GlobalFree(dib);
    return nullptr;
  }
  *info = header;

  // With no bits to fill, GDI only completes the header: its image size above all.
  HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  GetDIBits(display, bitmap, 0, static_cast<UINT>(info->biHeight), nullptr, reinterpret_cast<BITMAPINFO*>(info),
            DIB_RGB_COLORS);
  DeleteDC(display);
  if (info->biSizeImage == 0) info->biSizeImage = DibImageBytes(*info);

  const DWORD length = info->biSize + paletteBytes + info->biSizeImage;
  GlobalUnlock(dib);
  HGLOBAL resized = GlobalReAlloc(dib, length, 0);
  if (!resized) GlobalFree(dib);
  return resized;
}
