// Audio paths and their 3D buffers. The machine plays in stereo, so a 3D
// position becomes a pan in proportion to x: the screen's left edge (-0.5) is
// fully left, its centre 0, its right edge (+0.5) fully right. y and z do not
// change the sound.
#include <algorithm>
#include <cmath>

#include "platform/dmusic.h"

HRESULT IDirectMusicAudioPath8::GetObjectInPath(DWORD, DWORD stage, DWORD buffer, REFGUID, DWORD index,
                                                REFIID iid, void** object) {
  const bool allowed = Trace("GetObjectInPath");
  if (!object) return E_POINTER;
  *object = nullptr;
  if (!allowed) return E_FAIL;
  if (stage != DMUS_PATH_BUFFER || buffer != 0 || index != 0 || !buffer3D_) return DMUS_E_NOT_FOUND;
  if (iid != IID_IDirectSound3DBuffer) return E_NOINTERFACE;
  buffer3D_->AddRef();
  *object = buffer3D_;
  return S_OK;
}

float IDirectMusicAudioPath8::Pan() const {
  if (!buffer3D_) return 0;
  const float pan = 2 * buffer3D_->Position().x;
  return std::isnan(pan) ? 0 : std::clamp(pan, -1.0f, 1.0f);
}

HRESULT IDirectSound3DBuffer::SetPosition(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply) {
  if (!Trace("SetPosition")) return E_FAIL;
  if (apply != DS3D_IMMEDIATE) return E_INVALIDARG;
  position_ = D3DVECTOR{x, y, z};
  return S_OK;
}

HRESULT IDirectSound3DBuffer::GetPosition(D3DVECTOR* position) {
  if (!Trace("GetPosition")) return E_FAIL;
  if (!position) return E_POINTER;
  *position = position_;
  return S_OK;
}
