// The colour key: pure green marks transparent pixels. Its value in the
// display's pixel format is measured on the primary surface rather than
// computed, so it matches whatever 16-bit layout the display uses.
#include <cstring>

#include "app/game.h"

DWORD Game::MatchColorKey(COLORREF rgb) {
  if (!frontBuffer) return 0;
  DWORD result = CLR_INVALID;
  COLORREF saved = CLR_INVALID;
  HDC dc = nullptr;
  if (rgb != CLR_INVALID && frontBuffer->GetDC(&dc) == DD_OK) {
    saved = GetPixel(dc, 0, 0);
    SetPixel(dc, 0, 0, rgb);
    frontBuffer->ReleaseDC(dc);
  }

  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  if (frontBuffer->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) == DD_OK) {
    std::uint8_t bytes[4];
    std::memcpy(bytes, desc.lpSurface, sizeof bytes);
    result = DWORD{bytes[0]} | DWORD{bytes[1]} << 8 | DWORD{bytes[2]} << 16 | DWORD{bytes[3]} << 24;
    // Keep only the pixel at (0, 0).
    if (desc.ddpfPixelFormat.dwRGBBitCount < 32) result &= (DWORD{1} << desc.ddpfPixelFormat.dwRGBBitCount) - 1;
    frontBuffer->Unlock(nullptr);
  }

  if (rgb != CLR_INVALID && frontBuffer->GetDC(&dc) == DD_OK) {
    SetPixel(dc, 0, 0, saved);
    frontBuffer->ReleaseDC(dc);
  }
  return result;
}

void Game::SetColorKeys() {
  DDCOLORKEY key{};
  key.dwColorSpaceLowValue = MatchColorKey(RGB(0, 255, 0));
  key.dwColorSpaceHighValue = MatchColorKey(RGB(0, 255, 0));
  for (IDirectDrawSurface7* texture :
       {texPointer, texPointerBlue, texPointerGreen, texBlueWins, texGreenWins, texEmblem, texPieces, texStart,
        texOptions, texMusic, texSound, texCheckBox, texBack, texHelpButton, texExit, texHelpPage}) {
    if (texture) texture->SetColorKey(DDCKEY_SRCBLT, &key);
  }
}
