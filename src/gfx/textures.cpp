// The eighteen pictures: each bitmap file under Tex\ becomes an off-screen
// surface of the display's format, copied in through GDI. A picture that
// cannot be loaded ends the game.
#include <string>

#include "app/fatal_exit.h"
#include "app/game.h"

namespace {

[[noreturn]] void TextureFailed(Game& game, const char* path) {
  const std::string text = std::string("Can't Load ") + (path ? path : "") + "! Game is Exiting!!";
  BoxThenReleaseThenExit(text.c_str(), "DirectDraw", &game);
}

struct TextureFile {
  const char* path;
  IDirectDrawSurface7* Game::*field;
};

// In load order.
constexpr TextureFile kTextureFiles[] = {
    {"Tex\\BlueWins.Tex", &Game::texBlueWins},
    {"Tex\\GreenWins.Tex", &Game::texGreenWins},
    {"Tex\\Tarnello.Tex", &Game::texEmblem},
    {"Tex\\Button.Tex", &Game::texPieces},
    {"Tex\\MousePtr.Tex", &Game::texPointer},
    {"Tex\\MousePtrBLUE.Tex", &Game::texPointerBlue},
    {"Tex\\MousePtrGREEN.Tex", &Game::texPointerGreen},
    {"Tex\\Menu\\Start.Tex", &Game::texStart},
    {"Tex\\Menu\\Options.Tex", &Game::texOptions},
    {"Tex\\Menu\\Help.Tex", &Game::texHelpButton},
    {"Tex\\Menu\\Exit.Tex", &Game::texExit},
    {"Tex\\Menu\\Music.Tex", &Game::texMusic},
    {"Tex\\Menu\\Sound.Tex", &Game::texSound},
    {"Tex\\Menu\\Button.Tex", &Game::texCheckBox},
    {"Tex\\Menu\\Back.Tex", &Game::texBack},
    {"Tex\\Background.Tex", &Game::texBoard},
    {"Tex\\BackWall.Tex", &Game::texBackdrop},
    {"Tex\\Help.Tex", &Game::texHelpPage},
};

}  // namespace

IDirectDrawSurface7* Game::LoadTexture(const char* path) {
  auto bitmap = static_cast<HGDIOBJ>(
      LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
  if (!bitmap) TextureFailed(*this, path);
  BITMAP bm{};
  GetObjectA(bitmap, sizeof bm, &bm);

  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
  desc.dwWidth = static_cast<DWORD>(bm.bmWidth);
  desc.dwHeight = static_cast<DWORD>(bm.bmHeight);
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  IDirectDrawSurface7* surface = nullptr;
  if (!directDraw || directDraw->CreateSurface(&desc, &surface, nullptr) != DD_OK) {
    DeleteObject(bitmap);
    TextureFailed(*this, path);
  }

  // A surface that cannot be drawn into would hold no picture: as fatal as a
  // missing file.
  HDC dc = nullptr;
  if (surface->GetDC(&dc) != DD_OK) {
    surface->Release();
    DeleteObject(bitmap);
    TextureFailed(*this, path);
  }
  HDC memory = CreateCompatibleDC(dc);
  SelectObject(memory, bitmap);
  BitBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
  surface->ReleaseDC(dc);
  DeleteDC(memory);
  DeleteObject(bitmap);
  return surface;
}

void Game::LoadTextures() {
  // Each field is set as soon as its picture is in, so a later failure releases it.
  for (const TextureFile& file : kTextureFiles) this->*file.field = LoadTexture(file.path);
}
