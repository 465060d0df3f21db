// The system keyboard device: its set-up calls, its acquisition, which follows
// the window's focus in foreground mode, and the state snapshot from the host.
#include "platform/dinput.h"
#include "platform/host.h"
#include "platform/window.h"

HRESULT IDirectInputDevice8::SetDataFormat(const DIDATAFORMAT* format) {
  if (!Trace("SetDataFormat")) return DIERR_GENERIC;
  if (acquired_) return DIERR_ACQUIRED;
  // The keyboard offers one format: a byte per key code.
  if (!format || format->dwSize != sizeof(DIDATAFORMAT) || format->dwDataSize != c_dfDIKeyboard.dwDataSize) {
    return DIERR_INVALIDPARAM;
  }
  dataSize_ = format->dwDataSize;
  return DI_OK;
}

// A failure injected here stands for a system that cannot grant the level, the
// failure that the real keyboard reports as unsupported.
HRESULT IDirectInputDevice8::SetCooperativeLevel(HWND window, DWORD flags) {
  if (!Trace("SetCooperativeLevel")) return DIERR_UNSUPPORTED;
  const bool oneAccess = ((flags & DISCL_EXCLUSIVE) != 0) != ((flags & DISCL_NONEXCLUSIVE) != 0);
  const bool oneScope = ((flags & DISCL_FOREGROUND) != 0) != ((flags & DISCL_BACKGROUND) != 0);
  if (!window || !oneAccess || !oneScope) return DIERR_INVALIDPARAM;
  // No program may own the keyboard while it is in the background.
  if ((flags & DISCL_EXCLUSIVE) && (flags & DISCL_BACKGROUND)) return DIERR_UNSUPPORTED;
  cooperativeLevel_ = flags;
  return DI_OK;
}

HRESULT IDirectInputDevice8::SetProperty(REFGUID property, const DIPROPHEADER* header) {
  if (!Trace("SetProperty")) return DIERR_INVALIDPARAM;
  if (!header || header->dwHeaderSize != sizeof(DIPROPHEADER)) return DIERR_INVALIDPARAM;
  if (property != DIPROP_BUFFERSIZE) return DIERR_UNSUPPORTED;
  if (header->dwSize != sizeof(DIPROPDWORD) || header->dwHow != DIPH_DEVICE || header->dwObj != 0) {
    return DIERR_INVALIDPARAM;
  }
  if (acquired_) return DIERR_ACQUIRED;
  bufferSize_ = reinterpret_cast<const DIPROPDWORD*>(header)->dwData;
  return DI_OK;
}

// An injected failure is a device taken away in the middle of acquiring: the
// one result a caller retries. Without the focus a foreground device is refused
// outright, so a retry loop always ends.
HRESULT IDirectInputDevice8::Acquire() {
  if (!Trace("Acquire")) {
    acquired_ = false;
    return DIERR_INPUTLOST;
  }
  if (dataSize_ == 0) return DIERR_INVALIDPARAM;
  if (Foreground() && !host().HasFocus()) return DIERR_OTHERAPPHASPRIO;
  if (acquired_) return DI_NOEFFECT;
  acquired_ = true;
  focusLossesAtAcquire_ = GameWindowFocusLosses();
  return DI_OK;
}

HRESULT IDirectInputDevice8::Unacquire() {
  if (!Trace("Unacquire")) return DIERR_GENERIC;
  if (!acquired_) return DI_NOEFFECT;
  acquired_ = false;
  return DI_OK;
}

HRESULT IDirectInputDevice8::GetDeviceState(DWORD size, void* data) {
  if (!Trace("GetDeviceState")) {
    acquired_ = false;
    return DIERR_INPUTLOST;
  }
  if (!data || dataSize_ == 0 || size != dataSize_) return DIERR_INVALIDPARAM;
  if (!acquired_) return DIERR_NOTACQUIRED;
  if (Foreground() && (!host().HasFocus() || GameWindowFocusLosses() != focusLossesAtAcquire_)) {
    acquired_ = false;
    return DIERR_INPUTLOST;
  }
  host().KeySnapshot(static_cast<std::uint8_t*>(data));
  return DI_OK;
}
