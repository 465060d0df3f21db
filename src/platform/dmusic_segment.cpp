// A segment's own operations. The host keeps a loaded sound ready to play, so
// downloading it to a performance has nothing left to do but check its target.
#include "platform/dmusic.h"

HRESULT IDirectMusicSegment8::Download(Unknown* target) {
  if (!Trace("Download")) return E_FAIL;
  return target ? S_OK : E_POINTER;
}

HRESULT IDirectMusicSegment8::SetRepeats(DWORD repeats) {
  if (!Trace("SetRepeats")) return E_FAIL;
  repeats_ = repeats;
  return S_OK;
}
