// Releasing the display, texture and audio objects. The keyboard objects live
// on until the program ends and are not touched here.
#include "app/game.h"
#include "app/release_field.h"

void Game::ReleaseAll() {
  for (IDirectDrawSurface7** texture :
       {&texBlueWins, &texGreenWins, &texEmblem, &texPieces, &texBoard, &texBackdrop, &texPointer,
        &texPointerBlue, &texPointerGreen, &texHelpPage, &texHelpButton, &texExit, &texStart,
        &texMusic, &texSound, &texCheckBox, &texBack, &texOptions}) {
    ReleaseField(*texture);
  }
  ReleaseAudio();
  ReleaseDirectDraw();
}

void Game::ReleaseAudio() {
  if (performance) {
    performance->Stop(nullptr, nullptr, 0, 0);
    performance->CloseDown();
  }
  ReleaseSound(clickSound);
  ReleaseField(musicSegment);
  ReleaseField(musicLoader);
  ReleaseField(performance);
}

void Game::ReleaseSound(SoundEffect& effect) {
  ReleaseField(effect.buffer3D);
  ReleaseField(effect.audioPath);
  ReleaseField(effect.segment);
}

void Game::ReleaseDirectDraw() {
  ReleaseField(backBuffer);
  ReleaseField(frontBuffer);
  ReleaseField(directDraw);
}
