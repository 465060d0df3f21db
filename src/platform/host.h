// What the platform layer needs from the machine and cannot do by itself: the
// window and its events, the display mode and the presented frames, the
// pointer and the keyboard, the audio device (sound files are loaded through
// it), message boxes, the clock and the end of the process. SdlHost carries it
// out on a real desktop; the tests' TestHost scripts it.
//
// Files are not the host's. Pictures (LoadImageA, decoded by SDL's
// device-free surface code) and captures (CreateFileA, WriteFile) are read and
// written on the file system directly, at the paths MapPath gives; those
// stand-ins still report each call through Call, so tests can trace and fail
// them. The game reads the level file with the C library, also at MapPath's
// path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the host reports from the window system, in the order it happened.
enum class HostEvent {
  LeftButtonDown,
  FocusLost,
  FocusGained,
  CloseRequested,  // the user closed the window, or the process was asked to quit
};

// A sound loaded into the audio device; each host derives its own.
struct HostSound {
  virtual ~HostSound() = default;
};

class Host {
 public:
  virtual ~Host() = default;

  // Every stand-in call reports itself here before it acts. The result is false
  // when a failure was injected for this operation: the stand-in then fails as
  // the real call would. SdlHost always answers true.
  virtual bool Call(std::string_view operation, const void* object = nullptr) = 0;

  // Window.
  virtual void CreateGameWindow(const char* title) = 0;
  virtual void ShowGameWindow() = 0;
  virtual void DesktopSize(int* width, int* height) = 0;
  virtual void SetSystemCursorVisible(bool visible) = 0;
  virtual bool PollEvent(HostEvent* event) = 0;
  virtual bool HasFocus() = 0;

  // Display: switch to the 800 x 600 full-screen mode, and show a finished
  // 800 x 600 RGB565 frame (pitch in bytes).
  virtual bool EnterDisplayMode(int width, int height) = 0;
  virtual void Present(const std::uint16_t* pixels, int pitch) = 0;

  // Input: the pointer in 800 x 600 display pixels, clamped; the keyboard as
  // 256 key codes of the game's keyboard layout, bit 7 meaning down.
  virtual void CursorPosition(int* x, int* y) = 0;
  virtual void KeySnapshot(std::uint8_t keys[256]) = 0;

  // Audio. OpenAudio is false when no device could be had at all; the game then
  // runs silent. Loading reads and decodes the file whether or not a device is
  // open; it returns null for a missing or undecodable file. A loaded sound can
  // be played as the music or as an effect.
  virtual bool OpenAudio() = 0;
  virtual void CloseAudio() = 0;
  virtual HostSound* LoadSound(const std::string& path) = 0;
  virtual void FreeSound(HostSound* sound) = 0;
  // Starts the music from its beginning, in place of any music playing.
  virtual void PlayMusic(HostSound* music, bool loopForever) = 0;
  // Plays an effect over the music and pans it: -1 fully left, +1 fully right,
  // full volume on the side it leans to.
  virtual void PlayEffect(HostSound* effect, float pan) = 0;
  // Halts the music and every effect at once.
  virtual void StopAllSound() = 0;

  // Dialogs, clock, process.
  virtual void ShowMessageBox(const char* text, const char* caption) = 0;
  virtual std::uint32_t Milliseconds() = 0;
  [[noreturn]] virtual void Exit(int status, bool atOnce) = 0;
};

// The host in use. It must be set before any stand-in is called. SetHost gives
// back the host it replaces, so a scripted host can hand the machine back.
Host& host();
Host* SetHost(Host* host);
