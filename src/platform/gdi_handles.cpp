// Bitmap and palette handles passed as GDI object handles.
#include "platform/gdi_objects.h"

HGDIOBJ SelectObject(HDC dc, HBITMAP bitmap) { return SelectObject(dc, static_cast<HGDIOBJ>(bitmap)); }
BOOL DeleteObject(HBITMAP bitmap) { return DeleteObject(static_cast<HGDIOBJ>(bitmap)); }
BOOL DeleteObject(HPALETTE palette) { return DeleteObject(static_cast<HGDIOBJ>(palette)); }
