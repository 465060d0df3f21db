// Screen capture: F9 saves what the display shows as the next numbered 24-bit
// bitmap file, "GAME0.bmp", "GAME1.bmp", ..., in the capture folder. A file
// already there is never replaced: the capture takes the next free number.
#pragma once

#include "platform/gdi.h"
#include "platform/global_memory.h"

// The number the next capture tries first; 0 when the program starts.
extern int g_captureCount;

// Grabs the screen, converts it to a 24-bit DIB, writes it and advances the
// counter past the number used, whatever came of it. Without a palette it
// shows "Error getting System Palette" and ends the process at once.
void CaptureScreen();

// Writes the DIB as "GAME%d.bmp" with the first number from g_captureCount on
// that names no file yet, and leaves g_captureCount at that number. When
// nothing could be written, one line on stderr names the file and the reason.
void SaveCapture(HGLOBAL dib);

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

// Writes a packed DIB behind a file header, as a new file, and gives one of
// the codes below. A capture is either a whole file or none: nothing shows under the name until
// every byte is written.
WORD WriteDibFile(HGLOBAL dib, LPCSTR fileName);
constexpr WORD kDibWritten = 0;
constexpr WORD kDibCannotLock = 3;   // the DIB's block cannot be locked
constexpr WORD kDibCannotWrite = 4;  // the DIB has no info header, the file cannot be
                                     // created, or not all of it could be written
                                     // (GetLastError tells why)
constexpr WORD kDibMissing = 20;     // no DIB
constexpr WORD kDibNameTaken = 80;   // a file of that name exists; it is left as it was

// Colour-table rules of a DIB header, a core header (12 bytes) or an info header.
WORD DibColorCount(const void* header);
WORD DibPaletteBytes(const void* header);

// Bytes of the uncompressed rows an info header describes, each row padded to
// a multiple of 4 bytes.
DWORD DibImageBytes(const BITMAPINFOHEADER& header);
