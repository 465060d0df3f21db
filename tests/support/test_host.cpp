/*
 * Implements the scripted host. Each Host call either records into the public fields or reads what
 * the test put there, so a test scripts input, time and devices and then checks what the game did.
 * Construction installs this host on a reset window system and destruction puts back the previous
 * one, so the object must outlive the code under test. Call traces every platform operation and
 * decides from per-operation counters whether it fails, and FailCall and FailOnce schedule those
 * failures by call number. Exit throws ExitCalled instead of ending the process.
 */
#include "support/test_host.h"

#include <cstring>

#include "platform/sound_file_check.h"
#include "platform/window.h"

namespace {
// Keeps the path so PlayMusic and PlayEffect can record it, and counts itself in liveSounds while
// alive, so sounds that are never freed show up.
struct TestSound : HostSound {
  std::string path;
  int* live;
  TestSound(std::string p, int* l) : path(std::move(p)), live(l) { ++*live; }
  ~TestSound() override { --*live; }
};
}  // namespace

TestHost::TestHost() {
  ResetWindowSystem();
  previous_ = SetHost(this);
}

TestHost::~TestHost() {
  ResetWindowSystem();
  SetHost(previous_);
}

void TestHost::FailCall(const std::string& operation, int nth) {
  Faults& faults = faults_[operation];
  // Numbers are absolute: with 3 calls already counted, FailCall(op, 2) marks call 5.
  faults.failing.insert(faults.calls + nth);
}

void TestHost::FailOnce(const std::string& operation) {
  Faults& faults = faults_[operation];
  int next = faults.calls + 1;
  while (faults.failing.count(next)) ++next;
  faults.failing.insert(next);
}

std::vector<std::string> TestHost::Operations(const std::string& part) const {
  std::vector<std::string> ops;
  for (const TraceEntry& e : trace) {
    // An empty part matches every entry.
    if (part.empty() || e.operation.find(part) != std::string::npos) ops.push_back(e.operation);
  }
  return ops;
}

bool TestHost::Call(std::string_view operation, const void* object) {
  trace.push_back(TraceEntry{std::string(operation), object});
  // An operation is only counted once a fault was scheduled for it, so counting starts at that
  // point; ClearFaults also resets the counts.
  auto it = faults_.find(operation);
  if (it == faults_.end()) return true;
  Faults& faults = it->second;
  // Counts this call first, then fails only if its number was marked; erasing the mark makes it
  // strike once.
  return faults.failing.erase(++faults.calls) == 0;
}

void TestHost::CreateGameWindow(const char* title) {
  windowCreated = true;
  windowTitle = title;
}

void TestHost::ShowGameWindow() { windowShown = true; }

void TestHost::DesktopSize(int* width, int* height) {
  *width = desktopWidth;
  *height = desktopHeight;
}

void TestHost::SetSystemCursorVisible(bool visible) { systemCursorVisible = visible; }

bool TestHost::PollEvent(HostEvent* event) {
  if (events.empty()) return false;
  *event = events.front();
  events.pop_front();
  // Focus follows events as the game reads them, not as the test queues them.
  if (*event == HostEvent::FocusLost) focused = false;
  if (*event == HostEvent::FocusGained) focused = true;
  return true;
}

bool TestHost::HasFocus() { return focused; }

bool TestHost::EnterDisplayMode(int width, int height) {
  // Only 800 x 600 succeeds, and only while the mode is available.
  return displayModeAvailable && width == 800 && height == 600;
}

void TestHost::Present(const std::uint16_t* pixels, int pitch) {
  // pitch is in bytes: each row copies 800 pixels (1600 bytes) from pixels + y * pitch, and any
  // padding past a row is dropped.
  lastFrame.resize(800 * 600);
  for (int y = 0; y < 600; ++y) {
    std::memcpy(lastFrame.data() + y * 800, reinterpret_cast<const std::uint8_t*>(pixels) + y * pitch, 800 * 2);
  }
  if (keepFrames) frames.push_back(lastFrame);
  // The number is taken before the increment, so the first hook call gets 0; the frame is already
  // stored, so the hook can inspect lastFrame.
  const int frame = presentedFrames++;
  if (onPresent) onPresent(frame);
}

void TestHost::CursorPosition(int* x, int* y) {
  *x = cursorX;
  *y = cursorY;
}

void TestHost::KeySnapshot(std::uint8_t out[256]) {
  // Uses the front queued state and then drops it; once the queue is empty, keys is returned every
  // time.
  const KeyState& state = keyFrames.empty() ? keys : keyFrames.front();
  std::memcpy(out, state.data(), 256);
  if (!keyFrames.empty()) keyFrames.pop_front();
}

bool TestHost::OpenAudio() { return audioOpen = audioDeviceAvailable; }

void TestHost::CloseAudio() {
  // Stopping clears playingMusic, so a closed device reports silence.
  StopAllSound();
  audioOpen = false;
}

HostSound* TestHost::LoadSound(const std::string& path) {
  // A refused file gives nullptr as a failed load would; any other file becomes a TestSound
  // without being decoded.
  if (CheckSoundFileAt(path).type == SoundFileType::Refused) return nullptr;
  return new TestSound(path, &liveSounds);
}

void TestHost::FreeSound(HostSound* sound) { delete sound; }

void TestHost::PlayMusic(HostSound* music, bool loopForever) {
  playingMusic = static_cast<TestSound*>(music)->path;
  musicLoops = loopForever;
  ++musicStarts;
}

void TestHost::PlayEffect(HostSound* effect, float pan) {
  effectPlays.push_back(EffectPlay{static_cast<TestSound*>(effect)->path, pan});
}

void TestHost::StopAllSound() { playingMusic.clear(); }

void TestHost::ShowMessageBox(const char* text, const char* caption) {
  messageBoxes.push_back(MessageBoxRecord{text, caption});
  if (onMessageBox) onMessageBox();
}

std::uint32_t TestHost::Milliseconds() {
  const std::uint32_t t = now;
  now += tick;
  // Returns the old value and then advances: with now 0 and tick 1, reads give 0, 1, 2; uint32
  // arithmetic wraps.
  return t;
}

// The throw unwinds the game code back to the test, running destructors on the way.
void TestHost::Exit(int status, bool atOnce) { throw ExitCalled{status, atOnce}; }
