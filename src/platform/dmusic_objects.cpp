// Making the music objects and letting them go: COM creation of the loader and
// the performance, and the objects' lifetimes.
#include "platform/dmusic.h"
#include "platform/host.h"

HRESULT CoCreateInstance(REFCLSID clsid, Unknown* outer, DWORD context, REFIID iid, void** object) {
  const bool allowed = host().Call("CoCreateInstance");
  if (!object) return E_POINTER;
  *object = nullptr;
  if (!allowed) return E_FAIL;
  if (outer || !(context & CLSCTX_INPROC)) return E_INVALIDARG;
  if (clsid == CLSID_DirectMusicLoader && iid == IID_IDirectMusicLoader8) {
    *object = static_cast<IDirectMusicLoader8*>(new IDirectMusicLoader8);
    return S_OK;
  }
  if (clsid == CLSID_DirectMusicPerformance && iid == IID_IDirectMusicPerformance8) {
    *object = static_cast<IDirectMusicPerformance8*>(new IDirectMusicPerformance8);
    return S_OK;
  }
  return E_NOINTERFACE;
}

IDirectMusicLoader8::IDirectMusicLoader8() : Unknown("IDirectMusicLoader8") {}

IDirectMusicPerformance8::IDirectMusicPerformance8() : Unknown("IDirectMusicPerformance8") {}

// A performance let go without CloseDown still gives the audio device back.
IDirectMusicPerformance8::~IDirectMusicPerformance8() {
  if (deviceOpen_) host().CloseAudio();
}

IDirectMusicSegment8::IDirectMusicSegment8(HostSound* sound) : Unknown("IDirectMusicSegment8"), sound_(sound) {}

IDirectMusicSegment8::~IDirectMusicSegment8() {
  if (sound_) host().FreeSound(sound_);
}

IDirectMusicAudioPath8::IDirectMusicAudioPath8(bool with3DBuffer) : Unknown("IDirectMusicAudioPath8") {
  if (with3DBuffer) buffer3D_ = new IDirectSound3DBuffer;
}

IDirectMusicAudioPath8::~IDirectMusicAudioPath8() {
  if (buffer3D_) buffer3D_->Release();
}

IDirectSound3DBuffer::IDirectSound3DBuffer() : Unknown("IDirectSound3DBuffer") {}
