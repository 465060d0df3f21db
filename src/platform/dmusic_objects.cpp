#include "platform/dmusic.h"

IDirectMusicLoader8::IDirectMusicLoader8() : Unknown("IDirectMusicLoader8") {}
IDirectMusicPerformance8::IDirectMusicPerformance8() : Unknown("IDirectMusicPerformance8") {}
IDirectMusicSegment8::IDirectMusicSegment8() : Unknown("IDirectMusicSegment8") {}
IDirectMusicAudioPath8::IDirectMusicAudioPath8() : Unknown("IDirectMusicAudioPath8") {}
IDirectSound3DBuffer::IDirectSound3DBuffer() : Unknown("IDirectSound3DBuffer") {}

HRESULT IDirectMusicPerformance8::Stop(IDirectMusicSegment8*, IDirectMusicSegmentState*, LONG, DWORD) {
  if (!Trace("Stop")) return E_FAIL;
  return S_OK;
}

HRESULT IDirectMusicPerformance8::CloseDown() {
  if (!Trace("CloseDown")) return E_FAIL;
  return S_OK;
}
