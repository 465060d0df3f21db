// The loader: a sound file becomes a segment. The host reads and decodes the
// file whether or not an audio device is open, so a missing or broken file is
// reported at load time, never later when it should sound.
#include "platform/dmusic.h"
#include "platform/host.h"
#include "platform/path_map.h"

HRESULT IDirectMusicLoader8::LoadObjectFromFile(REFGUID classId, REFIID iid, LPCWSTR path, void** object) {
  const bool allowed = Trace("LoadObjectFromFile");
  if (!object) return E_POINTER;
  *object = nullptr;
  if (!allowed) return E_FAIL;
  if (classId != CLSID_DirectMusicSegment || iid != IID_IDirectMusicSegment8) return E_NOINTERFACE;
  if (!path) return E_POINTER;
  HostSound* sound = host().LoadSound(MapPath(path));
  if (!sound) return DMUS_E_LOADER_FAILEDOPEN;
  *object = static_cast<IDirectMusicSegment8*>(new IDirectMusicSegment8(sound));
  return S_OK;
}
