// The animated pointers: strips of frames side by side in one texture, advanced
// once per draw and cut by hand at the screen's edges, since BltFast does not clip.
#include "app/game.h"

namespace {
constexpr int kScreenRight = 800;
constexpr int kScreenBottom = 600;
}  // namespace

void Game::InitAnimation(AnimSprite& sprite, int kind, int frameCount, int frameDelay, int frameWidth,
                         int frameHeight) {
  sprite.kind = kind;
  sprite.frameCount = frameCount;
  sprite.frame = 0;
  sprite.frameDelay = frameDelay;
  sprite.tick = 0;
  sprite.frameWidth = frameWidth;
  sprite.frameHeight = frameHeight;
}

void Game::DrawAnimation(AnimSprite& sprite, int x, int y) {
  ++sprite.tick;
  if (sprite.tick > sprite.frameDelay) {
    if (sprite.frameCount > 0) sprite.frame = (sprite.frame + 1) % sprite.frameCount;
    sprite.tick = 0;
  }

  RECT source{sprite.frame * sprite.frameWidth, 0, (sprite.frame + 1) * sprite.frameWidth, sprite.frameHeight};
  if (x < 0) {
    source.left -= x;
    x = 0;
  } else if (x + sprite.frameWidth > kScreenRight) {
    source.right -= x + sprite.frameWidth - kScreenRight;
  }
  if (y < 0) {
    source.top = -y;
    y = 0;
  } else if (y + sprite.frameHeight > kScreenBottom) {
    source.bottom -= y + sprite.frameHeight - kScreenBottom;
  }

  IDirectDrawSurface7* texture = nullptr;
  switch (sprite.kind) {
    case 0: texture = texPointer; break;
    case 1: texture = texPointerBlue; break;
    case 2: texture = texPointerGreen; break;
    default: return;
  }
  // A frame wholly off the screen leaves an empty rectangle, which the blit refuses.
  if (texture && backBuffer) {
    backBuffer->BltFast(static_cast<DWORD>(x), static_cast<DWORD>(y), texture, &source,
                        DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
  }
}
