// The keyboard commands on the scripted host: set-up and its failures, the key
// rules one snapshot at a time, keys held over frames, the focus coming back,
// and the release.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/game.h"
#include "capture/screen_capture.h"
#include "platform/window.h"
#include "support/test_host.h"
#include "support/working_dir.h"

namespace {

// Builds a snapshot with 0x80, bit seven, in the byte of each listed key code and zero everywhere
// else; only bit seven counts as down.
KeyState Keys(std::initializer_list<int> down) {
  KeyState keys{};
  for (int code : down) keys[code] = 0x80;
  return keys;
}

// Leaves every message to the default handling, so the window adds no behaviour of its own.
LRESULT QuietWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// Dispatches every waiting message and returns once the queue is empty.
void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// A game with its window, in a scratch working folder for the F9 captures.
class KeyboardSetup : public ::testing::Test {
 protected:
  // Resets the capture counter so that in each test the F9 captures are numbered from GAME0.bmp.
  void SetUp() override {
    g_captureCount = 0;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = QuietWindowProc;
    windowClass.lpszClassName = "DirectX App";
    RegisterClassExA(&windowClass);
    game.window = CreateWindowExA(0, "DirectX App", "Tarnello", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    // The trace starts empty, so each test sees only the calls it causes.
    host.ClearTrace();
  }
  // ReleaseKeyboard does nothing when the keyboard was never set up, and nothing the second time,
  // so every test can end here.
  void TearDown() override { game.ReleaseKeyboard(); }

  bool CaptureExists(int number) const {
    return std::filesystem::is_regular_file(scratch.path() / ("GAME" + std::to_string(number) + ".bmp"));
  }

  // host comes first, so it outlives game, which is destroyed before it. cwd follows scratch
  // because it is built from scratch.path().
  TestHost host;
  ScratchDir scratch;
  WorkingDir cwd{scratch.path()};
  Game game;
};

// The same, with the keyboard set up.
class Keyboard : public KeyboardSetup {
 protected:
  void SetUp() override {
    KeyboardSetup::SetUp();
    // A failed set-up stops the test before its body runs. The trace is cleared again so that the
    // set-up's calls do not show.
    ASSERT_EQ(game.InitKeyboard(), 0);
    host.ClearTrace();
  }
};

TEST_F(KeyboardSetup, InitSetsUpAnAcquiredForegroundKeyboard) {
  // Set-up makes the DirectInput object and the keyboard device, then sets the data format, the
  // cooperative level and the buffer property in that order, and acquires last.
  EXPECT_EQ(game.InitKeyboard(), 0);
  EXPECT_EQ(host.Operations(), (std::vector<std::string>{
                                   "GetModuleHandleA", "DirectInput8Create", "IDirectInput8::CreateDevice",
                                   "IDirectInputDevice8::SetDataFormat", "IDirectInputDevice8::SetCooperativeLevel",
                                   "IDirectInputDevice8::SetProperty", "IDirectInputDevice8::Acquire"}));
  ASSERT_NE(game.directInput, nullptr);
  ASSERT_NE(game.keyboard, nullptr);
  EXPECT_EQ(game.keyboard->CooperativeLevel(), DISCL_EXCLUSIVE | DISCL_FOREGROUND);
  EXPECT_EQ(game.keyboard->BufferSize(), 8u);
  EXPECT_TRUE(game.keyboard->Acquired());
}

// Each case fails one step once. directInputKept and keyboardKept say which objects are still held
// afterwards.
TEST_F(KeyboardSetup, InitFailuresReturnTheStepsResult) {
  struct Case {
    const char* fault;
    HRESULT result;
    bool directInputKept;
    bool keyboardKept;
  } cases[] = {
      {"DirectInput8Create", DIERR_OUTOFMEMORY, false, false},
      {"IDirectInput8::CreateDevice", DIERR_OUTOFMEMORY, true, false},
      {"IDirectInputDevice8::SetDataFormat", DIERR_GENERIC, true, true},
      // An unsupported level releases both objects before returning.
      {"IDirectInputDevice8::SetCooperativeLevel", DIERR_UNSUPPORTED, false, false},
      {"IDirectInputDevice8::SetProperty", DIERR_INVALIDPARAM, true, true},
      // The result of Acquire is not examined.
      {"IDirectInputDevice8::Acquire", 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    host.FailOnce(c.fault);
    // InitKeyboard returns the failing step's result, except that a failed Acquire still returns
    // 0.
    EXPECT_EQ(game.InitKeyboard(), c.result);
    // Which objects survive shows how far set-up got and whether it cleaned up: only a cooperative
    // level failing with DIERR_UNSUPPORTED releases both.
    EXPECT_EQ(game.directInput != nullptr, c.directInputKept);
    EXPECT_EQ(game.keyboard != nullptr, c.keyboardKept);
    // Releasing after each case must free whatever was kept, leaving no live objects before the
    // next case.
    game.ReleaseKeyboard();
    EXPECT_EQ(Unknown::LiveCount("IDirectInput8"), 0);
    EXPECT_EQ(Unknown::LiveCount("IDirectInputDevice8"), 0);
  }
}

// On DIERR_UNSUPPORTED the last three calls unacquire the device, release it, and then release the
// DirectInput object.
TEST_F(KeyboardSetup, UnsupportedLevelReleasesInOrderBeforeReturning) {
  host.FailOnce("IDirectInputDevice8::SetCooperativeLevel");
  EXPECT_EQ(game.InitKeyboard(), DIERR_UNSUPPORTED);
  const std::vector<std::string> ops = host.Operations();
  ASSERT_GE(ops.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(ops.end() - 3, ops.end()),
            (std::vector<std::string>{"IDirectInputDevice8::Unacquire", "IDirectInputDevice8::Release",
                                      "IDirectInput8::Release"}));
}

TEST_F(KeyboardSetup, OtherCooperativeLevelFailureReturnsAtOnceKeepingTheObjects) {
  // Without a window the cooperative level fails with DIERR_INVALIDPARAM instead. That returns at
  // once: both objects stay held, nothing is released and the property step is never reached.
  game.window = nullptr;
  EXPECT_EQ(game.InitKeyboard(), DIERR_INVALIDPARAM);
  EXPECT_NE(game.directInput, nullptr);
  EXPECT_NE(game.keyboard, nullptr);
  EXPECT_TRUE(host.Operations("Release").empty());
  EXPECT_TRUE(host.Operations("SetProperty").empty());
}

TEST_F(KeyboardSetup, ReleaseBeforeInitDoesNothing) {
  game.ReleaseKeyboard();
  EXPECT_TRUE(host.Operations().empty());
}

TEST_F(Keyboard, ReleaseUnacquiresAndReleasesOnceOnly) {
  // The second call makes no calls at all, because the first set both pointers to null.
  game.ReleaseKeyboard();
  game.ReleaseKeyboard();
  EXPECT_EQ(host.Operations(), (std::vector<std::string>{"IDirectInputDevice8::Unacquire",
                                                         "IDirectInputDevice8::Release", "IDirectInput8::Release"}));
  EXPECT_EQ(game.keyboard, nullptr);
  EXPECT_EQ(game.directInput, nullptr);
  EXPECT_EQ(Unknown::LiveCount("IDirectInputDevice8"), 0);
  EXPECT_EQ(Unknown::LiveCount("IDirectInput8"), 0);
}

// Escape sends any state to the menu and wins over every other key. Otherwise Space blocks both
// Enter and F9. Otherwise Enter starts a new game, on the menu only, and blocks F9 in any state.
// Otherwise F9 writes one capture. Keypad Enter is a key of its own: it does nothing and blocks
// nothing, so keypad Enter with F9 still captures.
TEST_F(Keyboard, OneSnapshotActsByTheKeyOrder) {
  struct Case {
    const char* name;
    int state;
    KeyState keys;
    int expectedState;
    int captures;
  } cases[] = {
      {"nothing down", StatePlaying, Keys({}), StatePlaying, 0},
      {"Escape on the menu", StateMenu, Keys({DIK_ESCAPE}), StateMenu, 0},
      {"Escape on options", StateOptions, Keys({DIK_ESCAPE}), StateMenu, 0},
      {"Escape on help", StateHelp, Keys({DIK_ESCAPE}), StateMenu, 0},
      {"Escape on a new game", StateNewGame, Keys({DIK_ESCAPE}), StateMenu, 0},
      {"Escape during play", StatePlaying, Keys({DIK_ESCAPE}), StateMenu, 0},
      {"Escape on the result", StateGameOver, Keys({DIK_ESCAPE}), StateMenu, 0},
      {"Escape with Space", StatePlaying, Keys({DIK_ESCAPE, DIK_SPACE}), StateMenu, 0},
      {"Escape with F9", StatePlaying, Keys({DIK_ESCAPE, DIK_F9}), StateMenu, 0},
      {"Escape with Enter on the menu", StateMenu, Keys({DIK_ESCAPE, DIK_RETURN}), StateMenu, 0},
      {"Space alone", StatePlaying, Keys({DIK_SPACE}), StatePlaying, 0},
      {"Space masks Enter", StateMenu, Keys({DIK_SPACE, DIK_RETURN}), StateMenu, 0},
      {"Space masks F9", StatePlaying, Keys({DIK_SPACE, DIK_F9}), StatePlaying, 0},
      {"Enter on the menu", StateMenu, Keys({DIK_RETURN}), StateNewGame, 0},
      {"Enter on options", StateOptions, Keys({DIK_RETURN}), StateOptions, 0},
      {"Enter on help", StateHelp, Keys({DIK_RETURN}), StateHelp, 0},
      {"Enter on a new game", StateNewGame, Keys({DIK_RETURN}), StateNewGame, 0},
      {"Enter during play", StatePlaying, Keys({DIK_RETURN}), StatePlaying, 0},
      {"Enter on the result", StateGameOver, Keys({DIK_RETURN}), StateGameOver, 0},
      {"Enter masks F9 on the menu", StateMenu, Keys({DIK_RETURN, DIK_F9}), StateNewGame, 0},
      {"Enter masks F9 during play", StatePlaying, Keys({DIK_RETURN, DIK_F9}), StatePlaying, 0},
      {"F9 during play", StatePlaying, Keys({DIK_F9}), StatePlaying, 1},
      {"F9 on the menu", StateMenu, Keys({DIK_F9}), StateMenu, 1},
      {"keypad Enter on the menu", StateMenu, Keys({DIK_NUMPADENTER}), StateMenu, 0},
      {"keypad Enter does not mask F9", StatePlaying, Keys({DIK_NUMPADENTER, DIK_F9}), StatePlaying, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.state = c.state;
    const int before = g_captureCount;
    // One snapshot is queued for each case, and it is polled once.
    host.keyFrames.push_back(c.keys);
    game.PollKeyboard();
    EXPECT_EQ(game.state, c.expectedState);
    // This poll's captures are numbered from the counter's value before it, so each must exist as
    // GAME<n>.bmp.
    EXPECT_EQ(g_captureCount - before, c.captures);
    for (int n = before; n < g_captureCount; ++n) EXPECT_TRUE(CaptureExists(n)) << n;
  }
}

// 0x7F has every bit but seven, so Escape reads as up. Enter, at 0x80, is down and starts a new
// game from the menu.
TEST_F(Keyboard, OnlyBitSevenMeansDown) {
  KeyState keys{};
  keys[DIK_ESCAPE] = 0x7F;
  keys[DIK_RETURN] = 0x80;
  host.keyFrames.push_back(keys);
  game.state = StateMenu;
  game.PollKeyboard();
  EXPECT_EQ(game.state, StateNewGame);
}

TEST_F(Keyboard, HeldKeysActOnEveryFrame) {
  // A held key is seen again on each poll, so Escape acts on every frame, whatever the state.
  host.keys = Keys({DIK_ESCAPE});
  for (int state : {StatePlaying, StateHelp, StateGameOver}) {
    game.state = state;
    game.PollKeyboard();
    EXPECT_EQ(game.state, StateMenu);
  }

  // Held Enter starts one game, then does nothing once the game has left the menu.
  host.keys = Keys({DIK_RETURN});
  // Enter moves the menu to a new game. Once the state is playing, the same held key has no
  // effect, since Enter acts only on the menu.
  game.PollKeyboard();
  EXPECT_EQ(game.state, StateNewGame);
  game.state = StatePlaying;
  game.PollKeyboard();
  EXPECT_EQ(game.state, StatePlaying);
}

// Each poll with F9 down writes a new file: three polls give GAME0 to GAME2 and no GAME3.
TEST_F(Keyboard, F9HeldForNFramesWritesNFiles) {
  host.keys = Keys({DIK_F9});
  for (int frame = 0; frame < 3; ++frame) game.PollKeyboard();
  EXPECT_EQ(g_captureCount, 3);
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(CaptureExists(n)) << n;
  EXPECT_FALSE(CaptureExists(3));
}

// However the focus went away, the first frame after it is back only takes the
// keyboard back, and keys act again from the next frame on.
TEST_F(Keyboard, FirstFrameAfterTheFocusReturnsIsIgnored) {
  struct Case {
    const char* name;
    void (*loseAndRegainFocus)(TestHost& host, Game& game);
  } cases[] = {
      {"focus lost and regained while paused",
       [](TestHost& host, Game&) {
         host.events = {HostEvent::FocusLost, HostEvent::FocusGained};
         PumpMessages();
       }},
      {"a message box took the focus",
       [](TestHost&, Game&) { MessageBoxA(nullptr, "text", "caption", MB_OK); }},
      {"polled while in the background",
       [](TestHost& host, Game& game) {
         host.focused = false;
         game.PollKeyboard();
         game.PollKeyboard();
         host.focused = true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.keys = Keys({DIK_ESCAPE});
    // A poll with the keyboard in hand before each case, so the case starts from a normal frame;
    // the state is set right after, so this poll's own effect does not count.
    game.PollKeyboard();
    game.state = StatePlaying;
    c.loseAndRegainFocus(host, game);

    // The first poll after the focus returns only takes the keyboard back, ignoring the held
    // Escape; the second poll acts on it.
    game.PollKeyboard();
    EXPECT_EQ(game.state, StatePlaying);
    EXPECT_TRUE(game.keyboard->Acquired());
    game.PollKeyboard();
    EXPECT_EQ(game.state, StateMenu);
  }
}

// Out of focus, the device-state call is followed by a single Acquire. The poll then returns with
// the state unchanged and the keyboard not acquired.
TEST_F(Keyboard, BackgroundPollsEndWithoutTakingTheKeyboard) {
  host.keys = Keys({DIK_ESCAPE});
  game.state = StatePlaying;
  host.focused = false;
  host.ClearTrace();
  game.PollKeyboard();
  EXPECT_EQ(game.state, StatePlaying);
  EXPECT_EQ(host.Operations(), (std::vector<std::string>{"IDirectInputDevice8::GetDeviceState",
                                                         "IDirectInputDevice8::Acquire"}));
  EXPECT_FALSE(game.keyboard->Acquired());
}

// GetDeviceState fails once and Acquire twice, so one poll calls Acquire three times until it
// succeeds. That frame's keys are still ignored, and the next poll acts on Escape.
TEST_F(Keyboard, AcquireIsRetriedWhileTheInputIsLost) {
  host.keys = Keys({DIK_ESCAPE});
  game.state = StatePlaying;
  host.FailOnce("IDirectInputDevice8::GetDeviceState");
  host.FailOnce("IDirectInputDevice8::Acquire");
  host.FailOnce("IDirectInputDevice8::Acquire");
  game.PollKeyboard();
  EXPECT_EQ(host.Operations("Acquire").size(), 3u);
  EXPECT_EQ(game.state, StatePlaying);
  game.PollKeyboard();
  EXPECT_EQ(game.state, StateMenu);
}

}  // namespace
