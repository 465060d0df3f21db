// The scripted host: queued events, key states per frame, a virtual clock, a
// pointer set by the test, every presented frame, recorded message boxes, a
// trace of the platform calls and injected faults, each failing one chosen
// call. A process exit becomes an ExitCalled exception.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/host.h"

struct TraceEntry {
  std::string operation;
  const void* object;
};

struct ExitCalled {
  int status;
  bool atOnce;
};

struct MessageBoxRecord {
  std::string text;
  std::string caption;
};

using KeyState = std::array<std::uint8_t, 256>;

class TestHost : public Host {
 public:
  // Installs itself as the host, on a fresh window system; the host it replaced
  // comes back when it goes.
  TestHost();
  ~TestHost() override;

  // The nth call of this operation ("MessageBoxA", "IDirectDraw7::SetDisplayMode")
  // from now on, counting from 1, fails; the calls before and after it pass.
  void FailCall(const std::string& operation, int nth);
  // The next call of this operation that is not failing already fails: called
  // twice, the next two calls fail.
  void FailOnce(const std::string& operation);
  // Forgets every fault that has not struck yet.
  void ClearFaults() { faults_.clear(); }
  // The operations traced so far, in order; optionally only those naming `part`.
  std::vector<std::string> Operations(const std::string& part = "") const;
  void ClearTrace() { trace.clear(); }

  std::vector<TraceEntry> trace;

  // Window.
  std::string windowTitle;
  bool windowCreated = false;
  bool windowShown = false;
  bool systemCursorVisible = true;
  int desktopWidth = 1024;
  int desktopHeight = 768;
  std::deque<HostEvent> events;
  bool focused = true;

  // Display.
  bool displayModeAvailable = true;
  bool keepFrames = true;
  std::vector<std::vector<std::uint16_t>> frames;  // 800 x 600 each, top row first
  // The frame presented last (kept also without keepFrames), how many frames
  // were presented, and a hook that runs after each one with its number (from
  // 0): scripted games act and check there.
  std::vector<std::uint16_t> lastFrame;
  int presentedFrames = 0;
  std::function<void(int frame)> onPresent;

  // Input. A queued key state is used by one snapshot; after the queue runs dry
  // `keys` is used.
  int cursorX = 0;
  int cursorY = 0;
  KeyState keys{};
  std::deque<KeyState> keyFrames;

  // Audio. Loads check the file as the real host does, without decoding it.
  bool audioDeviceAvailable = true;
  bool audioOpen = false;
  std::string playingMusic;  // path of the music playing, empty when silent
  bool musicLoops = false;
  int musicStarts = 0;
  struct EffectPlay {
    std::string path;
    float pan;
  };
  std::vector<EffectPlay> effectPlays;
  int liveSounds = 0;

  // Dialogs: recorded and answered at once; the hook runs while the box is up.
  std::vector<MessageBoxRecord> messageBoxes;
  std::function<void()> onMessageBox;

  // The clock: each read returns `now` and then moves it on by `tick` ms.
  std::uint32_t now = 0;
  std::uint32_t tick = 1;

  // Host.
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

 private:
  Host* previous_ = nullptr;  // given back when this host goes
  struct Faults {
    int calls = 0;            // calls of the operation so far
    std::set<int> failing;    // the numbers of the calls that will fail
  };
  std::map<std::string, Faults, std::less<>> faults_;
};
