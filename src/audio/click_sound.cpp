// The click: a segment of its own on a 3D audio path, played over the music
// and placed at the pointer, so that it seems to come from the clicked spot.
#include "app/game.h"
#include "audio/audio_failure.h"

HRESULT Game::InitSound(LPCWSTR path, SoundEffect& effect) {
  // With sound off the file is not even opened: the click stays empty until
  // the next set-up finds sound on.
  if (!soundOn) return SoundSkipped;
  if (musicLoader) {
    void* made = nullptr;
    const HRESULT loaded =
        musicLoader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, path, &made);
    if (FAILED(loaded)) return FailAudioSetUp(*this, loaded, "Media not found, sample will now quit", "Game");
    effect.segment = static_cast<IDirectMusicSegment8*>(made);
  }
  if (performance) performance->CreateStandardAudioPath(DMUS_APATH_DYNAMIC_3D, 64, TRUE, &effect.audioPath);
  if (effect.audioPath) {
    void* made = nullptr;
    effect.audioPath->GetObjectInPath(DMUS_PCHANNEL_ALL, DMUS_PATH_BUFFER, 0, GUID_NULL, 0, IID_IDirectSound3DBuffer,
                                      &made);
    effect.buffer3D = static_cast<IDirectSound3DBuffer*>(made);
  }
  return SoundLoaded;
}

void Game::PlayClickSound(SoundEffect& effect) {
  if (!effect.segment || !performance) return;
  effect.segment->Download(performance);
  GetCursorPos(&cursor);
  // The screen spans -0.5 to +0.5 both ways around its centre; y grows downwards
  // and keeps its sign. Differences in integers, then single-precision scaling.
  if (effect.buffer3D) {
    effect.buffer3D->SetPosition((cursor.x - 400) * (1.0f / 800), (cursor.y - 300) * (1.0f / 600), 0,
                                 DS3D_IMMEDIATE);
  }
  performance->PlaySegmentEx(effect.segment, nullptr, nullptr, DMUS_SEGF_SECONDARY | DMUS_SEGF_QUEUE, 0, nullptr,
                             nullptr, effect.audioPath);
}
