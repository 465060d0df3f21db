#include "app/draw.h"

namespace {
// The frame never draws without a display; a back buffer that is gone (the
// focus was lost under a message box) draws nothing rather than crash.
void Blit(Game& game, IDirectDrawSurface7* texture, int x, int y, RECT* source, DWORD flags) {
  if (!game.backBuffer || !texture) return;
  game.backBuffer->BltFast(static_cast<DWORD>(x), static_cast<DWORD>(y), texture, source, flags);
}
}  // namespace

void DrawOpaque(Game& game, IDirectDrawSurface7* texture, int x, int y) {
  Blit(game, texture, x, y, nullptr, kBlitOpaque);
}

void DrawKeyed(Game& game, IDirectDrawSurface7* texture, int x, int y, RECT* source) {
  Blit(game, texture, x, y, source, kBlitKeyed);
}

void ShowFrame(Game& game) {
  if (game.frontBuffer) game.frontBuffer->Flip(nullptr, DDFLIP_WAIT);
}
