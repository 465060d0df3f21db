#include "audio/audio_failure.h"

#include "app/release_field.h"

HRESULT FailAudioSetUp(Game& game, HRESULT result, const char* text, const char* caption) {
  // The box takes the focus, and losing it may already have released every
  // audio object: each step below then finds its field empty.
  MessageBoxA(nullptr, text, caption, MB_OK);
  if (game.performance) game.performance->CloseDown();
  ReleaseField(game.musicLoader);
  ReleaseField(game.performance);
  return result;
}
