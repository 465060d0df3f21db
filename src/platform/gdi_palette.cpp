// Palettes on a display without one: logical palettes can be made and selected,
// but the system palette cannot be read and realizing maps no entries.
#include "platform/gdi_objects.h"
#include "platform/host.h"

UINT GetSystemPaletteEntries(HDC, UINT, UINT, PALETTEENTRY*) {
  host().Call("GetSystemPaletteEntries");
  return 0;
}

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (!host().Call("CreatePalette") || !palette || palette->palVersion != 0x300 || palette->palNumEntries == 0) {
    return nullptr;
  }
  auto* made = new Palette;
  const PALETTEENTRY* entries = palette->palPalEntry;
  made->entries.assign(entries, entries + palette->palNumEntries);
  return made;
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL) {
  if (!host().Call("SelectPalette", palette) || !dc) return nullptr;
  HPALETTE previous = dc->selectedPalette;
  dc->selectedPalette = palette;
  return previous;
}

UINT RealizePalette(HDC dc) {
  if (!host().Call("RealizePalette") || !dc) return GDI_ERROR;
  return 0;
}
