// The performance: it owns the host's audio device from InitAudio to CloseDown
// and plays segments on it, the music as the primary segment and effects as
// secondary segments over it.
#include "platform/dmusic.h"
#include "platform/host.h"

HRESULT IDirectMusicPerformance8::InitAudio(IDirectMusic** music, IDirectSound** sound, HWND, DWORD, DWORD,
                                            DWORD, DMUS_AUDIOPARAMS*) {
  if (!Trace("InitAudio")) return E_FAIL;
  if (initialised_) return DMUS_E_ALREADY_INITED;
  // Lending or handing out the underlying music and sound objects is not offered.
  if (music || sound) return E_NOTIMPL;
  initialised_ = true;
  // No device is no failure: the game then runs silent.
  deviceOpen_ = host().OpenAudio();
  return S_OK;
}

HRESULT IDirectMusicPerformance8::PlaySegmentEx(Unknown* source, const wchar_t*, Unknown*, DWORD flags,
                                                std::int64_t, IDirectMusicSegmentState** segmentState,
                                                Unknown*, Unknown* audioPath) {
  if (!Trace("PlaySegmentEx")) return E_FAIL;
  if (segmentState) return E_NOTIMPL;
  if (!initialised_) return DMUS_E_NOT_INIT;
  auto* segment = dynamic_cast<IDirectMusicSegment8*>(source);
  if (!segment) return E_INVALIDARG;
  if (!segment->Sound()) return S_OK;
  if (flags & DMUS_SEGF_SECONDARY) {
    auto* path = dynamic_cast<IDirectMusicAudioPath8*>(audioPath);
    host().PlayEffect(segment->Sound(), path ? path->Pan() : 0.0f);
  } else {
    host().PlayMusic(segment->Sound(), segment->LoopsForever());
  }
  return S_OK;
}

HRESULT IDirectMusicPerformance8::Stop(IDirectMusicSegment8* segment, IDirectMusicSegmentState* state, LONG,
                                       DWORD) {
  if (!Trace("Stop")) return E_FAIL;
  if (segment || state) return E_NOTIMPL;
  if (initialised_) host().StopAllSound();
  return S_OK;
}

HRESULT IDirectMusicPerformance8::CloseDown() {
  if (!Trace("CloseDown")) return E_FAIL;
  if (initialised_) host().StopAllSound();
  if (deviceOpen_) host().CloseAudio();
  initialised_ = false;
  deviceOpen_ = false;
  return S_OK;
}

HRESULT IDirectMusicPerformance8::CreateStandardAudioPath(DWORD type, DWORD, BOOL,
                                                          IDirectMusicAudioPath8** audioPath) {
  const bool allowed = Trace("CreateStandardAudioPath");
  if (!audioPath) return E_POINTER;
  *audioPath = nullptr;
  if (!allowed) return E_FAIL;
  if (!initialised_) return DMUS_E_NOT_INIT;
  if (type != DMUS_APATH_DYNAMIC_3D && type != DMUS_APATH_SHARED_STEREOPLUSREVERB) return E_INVALIDARG;
  *audioPath = new IDirectMusicAudioPath8(type == DMUS_APATH_DYNAMIC_3D);
  return S_OK;
}
