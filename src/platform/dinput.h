// The keyboard stand-in: a DirectInput object and the system keyboard device,
// read as a 256-byte snapshot over the host's key state.
//
// Like the real device in foreground mode, the keyboard loses its acquisition
// whenever the window loses the focus, also while nobody reads it: the first
// read after the focus returns fails, and Acquire brings it back.
#pragma once

#include "platform/unknown.h"

constexpr DWORD DIRECTINPUT_VERSION = 0x0800;

constexpr HRESULT DI_OK = S_OK;
constexpr HRESULT DI_NOEFFECT = S_FALSE;
constexpr HRESULT DIERR_GENERIC = E_FAIL;
constexpr HRESULT DIERR_INVALIDPARAM = E_INVALIDARG;
constexpr HRESULT DIERR_NOINTERFACE = E_NOINTERFACE;
constexpr HRESULT DIERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DIERR_UNSUPPORTED = E_NOTIMPL;
constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT DIERR_OTHERAPPHASPRIO = static_cast<HRESULT>(0x80070005u);
constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000Cu);
constexpr HRESULT DIERR_INPUTLOST = static_cast<HRESULT>(0x8007001Eu);
constexpr HRESULT DIERR_ACQUIRED = static_cast<HRESULT>(0x800700AAu);

// Cooperative levels.
constexpr DWORD DISCL_EXCLUSIVE = 0x1;
constexpr DWORD DISCL_NONEXCLUSIVE = 0x2;
constexpr DWORD DISCL_FOREGROUND = 0x4;
constexpr DWORD DISCL_BACKGROUND = 0x8;

// Key codes: the index of a key's byte in the keyboard snapshot.
constexpr int DIK_ESCAPE = 1;
constexpr int DIK_RETURN = 28;
constexpr int DIK_SPACE = 57;
constexpr int DIK_F9 = 67;
constexpr int DIK_NUMPADENTER = 156;

// This layer's own identifiers.
inline constexpr IID IID_IDirectInput8A{0x7A4E0001, 0x5441, 0x524E, {'T', 'a', 'r', 'n', 'e', 'l', 'l', 'o'}};
inline constexpr GUID GUID_SysKeyboard{0x7A4E0002, 0x5441, 0x524E, {'T', 'a', 'r', 'n', 'e', 'l', 'l', 'o'}};
inline constexpr GUID DIPROP_BUFFERSIZE{0x7A4E0003, 0x5441, 0x524E, {'T', 'a', 'r', 'n', 'e', 'l', 'l', 'o'}};
using REFGUID = const GUID&;

// The shape of one device state. The keyboard's is 256 bytes, one per key code.
struct DIDATAFORMAT {
  DWORD dwSize;      // of this structure
  DWORD dwDataSize;  // of one device state
};
inline constexpr DIDATAFORMAT c_dfDIKeyboard{sizeof(DIDATAFORMAT), 256};

constexpr DWORD DIPH_DEVICE = 0;

struct DIPROPHEADER {
  DWORD dwSize;        // of the whole property structure
  DWORD dwHeaderSize;  // of this header
  DWORD dwObj;
  DWORD dwHow;
};

struct DIPROPDWORD {
  DIPROPHEADER diph;
  DWORD dwData;
};
static_assert(sizeof(DIPROPHEADER) == 16 && sizeof(DIPROPDWORD) == 20);

class IDirectInputDevice8 : public Unknown {
 public:
  IDirectInputDevice8();

  HRESULT SetDataFormat(const DIDATAFORMAT* format);
  HRESULT SetCooperativeLevel(HWND window, DWORD flags);
  HRESULT SetProperty(REFGUID property, const DIPROPHEADER* header);
  HRESULT Acquire();
  HRESULT Unacquire();
  // Copies the state into `data`; `size` must be the data format's size.
  HRESULT GetDeviceState(DWORD size, void* data);

  // What the device was set to, for tests.
  DWORD CooperativeLevel() const { return cooperativeLevel_; }
  DWORD BufferSize() const { return bufferSize_; }
  bool Acquired() const { return acquired_; }

 protected:
  ~IDirectInputDevice8() override = default;

 private:
  bool Foreground() const { return (cooperativeLevel_ & DISCL_FOREGROUND) != 0; }

  DWORD dataSize_ = 0;  // 0 until a data format is set
  DWORD cooperativeLevel_ = DISCL_NONEXCLUSIVE | DISCL_BACKGROUND;
  DWORD bufferSize_ = 0;
  bool acquired_ = false;
  unsigned focusLossesAtAcquire_ = 0;
};

class IDirectInput8 : public Unknown {
 public:
  IDirectInput8();

  HRESULT CreateDevice(REFGUID device, IDirectInputDevice8** out, Unknown* outer);

 protected:
  ~IDirectInput8() override = default;
};

HRESULT DirectInput8Create(HINSTANCE instance, DWORD version, REFIID interfaceId, void** out, Unknown* outer);
