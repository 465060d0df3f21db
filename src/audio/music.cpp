// The background music: one loader and one performance for all audio, and the
// music segment looping for ever on the performance's default path. Every step
// is skipped when an object it needs was not made; the music is then silent.
#include "app/game.h"
#include "audio/audio_failure.h"

namespace {
// The music as the primary segment, as soon as possible, from its beginning.
void PlayMusicFromStart(Game& game) {
  if (game.performance && game.musicSegment) {
    game.performance->PlaySegmentEx(game.musicSegment, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr);
  }
}
}  // namespace

HRESULT Game::InitMusic() {
  void* made = nullptr;
  CoCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC, IID_IDirectMusicLoader8, &made);
  musicLoader = static_cast<IDirectMusicLoader8*>(made);
  made = nullptr;
  CoCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC, IID_IDirectMusicPerformance8, &made);
  performance = static_cast<IDirectMusicPerformance8*>(made);

  if (performance) {
    performance->InitAudio(nullptr, nullptr, nullptr, DMUS_APATH_SHARED_STEREOPLUSREVERB, 64, DMUS_AUDIOF_ALL,
                           nullptr);
  }
  if (musicLoader) {
    made = nullptr;
    const HRESULT loaded = musicLoader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8,
                                                           L"Sound\\BkGnd.mus", &made);
    if (FAILED(loaded)) {
      // The game's own message, kept exactly, the two spaces included.
      return FailAudioSetUp(*this, loaded, "BkGnd.mus not found,  Program will now quit", "BkGnd Music");
    }
    musicSegment = static_cast<IDirectMusicSegment8*>(made);
  }
  if (musicSegment && performance) musicSegment->Download(performance);
  if (musicSegment) musicSegment->SetRepeats(DMUS_SEG_REPEAT_INFINITE);
  if (musicOn) PlayMusicFromStart(*this);
  return S_OK;
}

void Game::MusicOff() {
  // Stopping everything cuts a click that is still sounding too.
  if (performance) performance->Stop(nullptr, nullptr, 0, 0);
  musicOn = 0;
}

void Game::MusicOn() {
  PlayMusicFromStart(*this);
  musicOn = 1;
}
