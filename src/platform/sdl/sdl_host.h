// The real host: an SDL window, SDL's events and keyboard state, and SDL_mixer.
// Its state lives in the .cpp file of each concern (video, events, audio).
#pragma once

#include "platform/host.h"

class SdlHost : public Host {
 public:
  SdlHost();
  ~SdlHost() override;

  bool Call(std::string_view operation, const void* object) override;

  void CreateGameWindow(const char* title) override;
  void ShowGameWindow() override;
  void DesktopSize(int* width, int* height) override;
  void SetSystemCursorVisible(bool visible) override;
  bool PollEvent(HostEvent* event) override;
  bool HasFocus() override;

  bool EnterDisplayMode(int width, int height) override;
  void Present(const std::uint16_t* pixels, int pitch) override;

  void CursorPosition(int* x, int* y) override;
  void KeySnapshot(std::uint8_t keys[256]) override;

  bool OpenAudio() override;
  void CloseAudio() override;
  HostSound* LoadSound(const std::string& path) override;
  void FreeSound(HostSound* sound) override;
  void PlayMusic(HostSound* music, bool loopForever) override;
  void PlayEffect(HostSound* effect, float pan) override;
  void StopAllSound() override;

  void ShowMessageBox(const char* text, const char* caption) override;
  std::uint32_t Milliseconds() override;
  [[noreturn]] void Exit(int status, bool atOnce) override;
};
