// The F9 capture: the screen into a bitmap, the bitmap into a 24-bit DIB, the
// DIB into the next numbered file. Every object made here is gone again when
// CaptureScreen returns.
#include <cstdio>

#include "app/fatal_exit.h"
#include "capture/screen_capture.h"

int g_captureCount = 0;

void CaptureScreen() {
  HBITMAP screen = GrabScreenBitmap();
  HPALETTE palette = BuildSystemPalette();
  if (!palette) {
    // The capture knows no game: nothing is released before the end.
    BoxThenReleaseThenExit("Error getting System Palette", "SCREEN CAPTURE", nullptr);
  }
  HGLOBAL dib = ConvertToDib(screen, 24, BI_RGB, palette);
  SaveCapture(dib);

  DeleteObject(screen);
  DeleteObject(palette);
  GlobalFree(dib);
  ++g_captureCount;
}

HBITMAP GrabScreenBitmap() {
  HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  HDC memory = CreateCompatibleDC(display);
  HBITMAP bitmap = CreateCompatibleBitmap(display, 800, 600);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, 800, 600, display, 0, 0, SRCCOPY);
  // Selecting the previous object back hands the bitmap out of the context.
  SelectObject(memory, previous);
  DeleteDC(display);
  DeleteDC(memory);
  return bitmap;
}

HPALETTE BuildSystemPalette() {
  HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  if (!display) return nullptr;
  // A LOGPALETTE head with 16 entries, and room for one more.
  HGLOBAL block = GlobalAlloc(GHND, 72);
  if (!block) {
    DeleteDC(display);
    return nullptr;
  }
  HPALETTE palette = nullptr;
  if (auto* logical = static_cast<LOGPALETTE*>(GlobalLock(block))) {
    logical->palVersion = 0x300;
    logical->palNumEntries = 16;
    GetSystemPaletteEntries(display, 0, 16, logical->palPalEntry);
    palette = CreatePalette(logical);
    GlobalUnlock(block);
  }
  GlobalFree(block);
  DeleteDC(display);
  return palette;
}
