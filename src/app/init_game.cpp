// Acquiring the display, the textures, the pointers and the audio: at start-up
// and again each time the window regains the focus. The rules state, the screen
// and the switches are left alone, so a game in progress resumes where it stood.
#include "app/game.h"

namespace {
constexpr int kPointerFrames = 20;
constexpr int kPointerDelay = 10;
constexpr int kPointerWidth = 38;
constexpr int kPointerHeight = 27;
}  // namespace

// The display, texture and level failures end the process inside the calls;
// only a music or click-sound failure comes back, as a negative result.
HRESULT Game::InitGame() {
  InitDirectDraw();
  LoadTextures();
  SetColorKeys();
  InitAnimation(menuPointer, 0, kPointerFrames, kPointerDelay, kPointerWidth, kPointerHeight);
  InitAnimation(bluePointer, 1, kPointerFrames, kPointerDelay, kPointerWidth, kPointerHeight);
  InitAnimation(greenPointer, 2, kPointerFrames, kPointerDelay, kPointerWidth, kPointerHeight);
  HRESULT result = InitMusic();
  if (FAILED(result)) return result;
  result = InitSound(L"Sound\\Button.aud", clickSound);
  if (FAILED(result)) return result;
  return S_OK;
}
