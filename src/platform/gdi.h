// The GDI subset the game uses: bitmaps loaded from BMP files, memory, surface and
// display device contexts, pixel copies, palettes and device-independent bitmaps.
// Every bitmap and surface of this display holds 16-bit RGB565 pixels.
#pragma once

#include "platform/win32.h"

struct GdiObject;
struct Bitmap;
struct Palette;
struct DeviceContext;
using HANDLE = void*;
using HGDIOBJ = GdiObject*;
using HBITMAP = Bitmap*;
using HPALETTE = Palette*;
using HDC = DeviceContext*;

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT LR_LOADFROMFILE = 0x10;
constexpr UINT LR_DEFAULTSIZE = 0x40;
constexpr DWORD SRCCOPY = 0x00CC0020u;

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  void* bmBits;
};

#pragma pack(push, 2)
struct BITMAPFILEHEADER {
  WORD bfType;
  DWORD bfSize;
  WORD bfReserved1;
  WORD bfReserved2;
  DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14);

struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct BITMAPCOREHEADER {
  DWORD bcSize;
  WORD bcWidth;
  WORD bcHeight;
  WORD bcPlanes;
  WORD bcBitCount;
};
static_assert(sizeof(BITMAPCOREHEADER) == 12);

struct RGBQUAD {
  BYTE rgbBlue, rgbGreen, rgbRed, rgbReserved;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT GDI_ERROR = 0xFFFFFFFFu;

struct PALETTEENTRY {
  BYTE peRed, peGreen, peBlue, peFlags;
};

struct LOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
};

// Bitmaps and objects.
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
int GetObjectA(HANDLE object, int size, void* out);
BOOL DeleteObject(HGDIOBJ object);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

// Device contexts. CreateDCA("DISPLAY", ...) reads what the screen shows: the
// frame presented last.
HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR port, const void* mode);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// A bitmap or palette handle is a GDI object handle too; these let code that
// sees only the handles pass them where an object handle is asked for.
HGDIOBJ SelectObject(HDC dc, HBITMAP bitmap);
BOOL DeleteObject(HBITMAP bitmap);
BOOL DeleteObject(HPALETTE palette);
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);

// Palettes. This display has none: the system palette cannot be read (its
// entries are left as they are, result 0) and realizing maps nothing.
// SelectPalette gives the palette selected before; null stands for the
// display's default palette.
UINT GetSystemPaletteEntries(HDC dc, UINT start, UINT count, PALETTEENTRY* entries);
HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC dc);

// Device-independent bitmaps: 1, 4, 8 and 24 bits per pixel, BI_RGB, bottom-up
// rows padded to 4 bytes (top-down for a negative height). 1, 4 and 8 bits come
// with a fixed colour table, written behind the header: black and white, the 16
// standard colours, or 3-3-2 levels of red, green and blue. With bits null only
// the header's image size and the colour table are filled in. The result is the
// number of lines given; 0 on failure.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT startLine, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage);
