// The display device: the exclusive 800 x 600 x 16 full-screen mode with a
// primary surface and one back buffer, and the clear at the start of a frame.
#include "app/fatal_exit.h"
#include "app/game.h"

namespace {

[[noreturn]] void DisplaySetupFailed(Game& game, const char* text) {
  BoxThenReleaseThenExit(text, "InitDirectDraw failed", &game);
}

}  // namespace

int Game::InitDirectDraw() {
  // The first object only serves to reach the version 7 interface. On a failure
  // it is left to the end of the process.
  IDirectDraw* first = nullptr;
  if (DirectDrawCreate(nullptr, &first, nullptr) != DD_OK) {
    DisplaySetupFailed(*this, "DirectDraw create failed");
  }
  // The messages are the game's own and stay as they are, "Querry" included.
  if (first->QueryInterface(IID_IDirectDraw7, reinterpret_cast<void**>(&directDraw)) != DD_OK) {
    DisplaySetupFailed(*this, "Querry interface failed");
  }
  if (directDraw->SetCooperativeLevel(window, DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE |
                                                  DDSCL_ALLOWMODEX) != DD_OK) {
    DisplaySetupFailed(*this, "Set cooperative level failed");
  }
  if (directDraw->SetDisplayMode(800, 600, 16, 0, 0) != DD_OK) {
    DisplaySetupFailed(*this, "Can't set suitable display mode");
  }

  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.dwBackBufferCount = 1;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;
  if (directDraw->CreateSurface(&desc, &frontBuffer, nullptr) != DD_OK) {
    DisplaySetupFailed(*this, "Create Front Surface failed");
  }

  DDSCAPS2 caps{};
  caps.dwCaps = DDSCAPS_BACKBUFFER;
  if (frontBuffer->GetAttachedSurface(&caps, &backBuffer) != DD_OK) {
    DisplaySetupFailed(*this, "Create Back Surface failed");
  }

  first->Release();
  return TRUE;
}

HRESULT Game::ClearBackBuffer(DWORD fillColor) {
  if (!backBuffer) return E_POINTER;
  DDBLTFX fx{};
  fx.dwSize = sizeof fx;
  fx.dwFillColor = fillColor;
  return backBuffer->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx);
}
