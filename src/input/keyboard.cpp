// The keyboard commands: Escape back to the main menu, Enter for a new game from
// the menu, F9 for a screen capture. The device is read as one snapshot per
// frame; a key held down acts again on every frame.
#include <cstring>

#include "app/game.h"
#include "app/release_field.h"
#include "capture/screen_capture.h"
#include "platform/window.h"

namespace {
bool Down(const BYTE keys[256], int code) { return (keys[code] & 0x80) != 0; }
}  // namespace

HRESULT Game::InitKeyboard() {
  void* created = nullptr;
  HRESULT hr = DirectInput8Create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A, &created,
                                  nullptr);
  directInput = static_cast<IDirectInput8*>(created);
  if (FAILED(hr)) return hr;

  hr = directInput->CreateDevice(GUID_SysKeyboard, &keyboard, nullptr);
  if (FAILED(hr)) return hr;

  hr = keyboard->SetDataFormat(&c_dfDIKeyboard);
  if (FAILED(hr)) return hr;

  hr = keyboard->SetCooperativeLevel(window, DISCL_EXCLUSIVE | DISCL_FOREGROUND);
  if (hr == DIERR_UNSUPPORTED) {
    ReleaseKeyboard();
    return DIERR_UNSUPPORTED;
  }
  if (FAILED(hr)) return hr;

  // A small event buffer, as the device expects one; only snapshots are read.
  DIPROPDWORD buffer{};
  buffer.diph.dwSize = sizeof(DIPROPDWORD);
  buffer.diph.dwHeaderSize = sizeof(DIPROPHEADER);
  buffer.diph.dwObj = 0;
  buffer.diph.dwHow = DIPH_DEVICE;
  buffer.dwData = 8;
  hr = keyboard->SetProperty(DIPROP_BUFFERSIZE, &buffer.diph);
  if (FAILED(hr)) return hr;

  keyboard->Acquire();
  return DI_OK;
}

void Game::PollKeyboard() {
  if (!keyboard) return;
  BYTE keys[256];
  std::memset(keys, 0, sizeof keys);
  if (FAILED(keyboard->GetDeviceState(sizeof keys, keys))) {
    // The device was taken away (the window was in the background): take it
    // back and use the next frame's snapshot.
    while (keyboard->Acquire() == DIERR_INPUTLOST) {
    }
    return;
  }

  // Only the first key down in this order counts; Space masks Enter and F9.
  if (Down(keys, DIK_ESCAPE)) {
    state = StateMenu;
  } else if (Down(keys, DIK_SPACE)) {
  } else if (Down(keys, DIK_RETURN)) {
    if (state == StateMenu) state = StateNewGame;
  } else if (Down(keys, DIK_F9)) {
    CaptureScreen();
  }
}

void Game::ReleaseKeyboard() {
  if (keyboard) {
    keyboard->Unacquire();
    ReleaseField(keyboard);
  }
  ReleaseField(directInput);
}
