// Screen capture: F9 saves what the display shows as the next numbered 24-bit
// bitmap file, "GAME0.bmp", "GAME1.bmp", ..., in the working directory.
#pragma once

#include "platform/gdi.h"
#include "platform/global_memory.h"

// The number of the next capture file; 0 when the program starts.
extern int g_captureCount;

// Names the file, grabs the screen, converts it to a 24-bit DIB, writes it and
// advances the counter, whatever came of it. Without a palette it shows
// "Error getting System Palette" and ends the process at once.
void CaptureScreen();

// The 800 x 600 pixels at the top left of the display, in a new bitmap.
HBITMAP GrabScreenBitmap();

// A 16-entry logical palette from the system palette; null when it cannot be made.
HPALETTE BuildSystemPalette();

// A packed DIB (header, colour table, rows) of the bitmap in the requested
// format, read with the palette selected; null for a format it does not make.
HGLOBAL ConvertToDib(HBITMAP bitmap, WORD bitCount, DWORD compression, HPALETTE palette);

// A block sized for the header, its colour table and the image, with GDI's
// header at its start; null on failure.
HGLOBAL AllocDibHeader(BITMAPINFOHEADER header, HBITMAP bitmap);

// Writes a packed DIB behind a file header. Result codes:
//   0  written
//   3  the DIB's block cannot be locked
//   4  the file cannot be created, or not all of it could be written
//  20  no DIB
// A file that cannot be written completely is removed: a capture is either a
// whole file or none.
WORD WriteDibFile(HGLOBAL dib, LPCSTR fileName);

// Colour-table rules of a DIB header, a core header (12 bytes) or an info header.
WORD DibColorCount(const void* header);
WORD DibPaletteBytes(const void* header);

// Bytes of the uncompressed rows an info header describes, each row padded to
// a multiple of 4 bytes.
DWORD DibImageBytes(const BITMAPINFOHEADER& header);
