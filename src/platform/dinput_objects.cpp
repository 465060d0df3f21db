// The DirectInput object: made for the one version and interface this layer
// offers, and the maker of the system keyboard device.
#include "platform/dinput.h"
#include "platform/host.h"

IDirectInputDevice8::IDirectInputDevice8() : Unknown("IDirectInputDevice8") {}
IDirectInput8::IDirectInput8() : Unknown("IDirectInput8") {}

HRESULT DirectInput8Create(HINSTANCE instance, DWORD version, REFIID interfaceId, void** out, Unknown*) {
  const bool available = host().Call("DirectInput8Create");
  if (!out) return DIERR_INVALIDPARAM;
  *out = nullptr;
  if (!available) return DIERR_OUTOFMEMORY;
  if (!instance || version != DIRECTINPUT_VERSION) return DIERR_INVALIDPARAM;
  if (interfaceId != IID_IDirectInput8A) return DIERR_NOINTERFACE;
  *out = new IDirectInput8;
  return DI_OK;
}

HRESULT IDirectInput8::CreateDevice(REFGUID device, IDirectInputDevice8** out, Unknown*) {
  const bool available = Trace("CreateDevice");
  if (!out) return DIERR_INVALIDPARAM;
  *out = nullptr;
  if (!available) return DIERR_OUTOFMEMORY;
  if (device != GUID_SysKeyboard) return DIERR_DEVICENOTREG;
  *out = new IDirectInputDevice8;
  return DI_OK;
}
