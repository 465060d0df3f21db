// The real SDL host's keyboard snapshot (on SDL's dummy video driver): a key
// pressed and released between two snapshots is down in the next one, once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "platform/dinput.h"
#include "platform/sdl/sdl_host.h"

namespace {

void PushKey(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void Tap(SDL_Scancode scancode) {
  PushKey(SDL_KEYDOWN, scancode);
  PushKey(SDL_KEYUP, scancode);
}

void PushFocusLost() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

class SdlKeyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    sdl.CreateGameWindow("Tarnello");
    ASSERT_TRUE(SDL_WasInit(SDL_INIT_EVENTS)) << SDL_GetError();
  }

  // The key codes down in the next snapshot.
  std::vector<int> Snapshot() {
    std::uint8_t keys[256];
    sdl.KeySnapshot(keys);
    std::vector<int> down;
    for (int code = 0; code < 256; ++code) {
      if (keys[code] & 0x80) down.push_back(code);
    }
    return down;
  }

  // The game's pass: the event loop drains SDL's queue before the snapshot.
  void DrainEvents() {
    HostEvent event;
    while (sdl.PollEvent(&event)) {
    }
  }

  SdlHost sdl;
};

using Codes = std::vector<int>;

TEST_F(SdlKeyboard, AKeyTappedBetweenTwoSnapshotsIsDownInTheNextOnce) {
  EXPECT_EQ(Snapshot(), Codes{});
  for (SDL_Scancode key : {SDL_SCANCODE_F9, SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE}) {
    Tap(key);
    DrainEvents();
  }
  EXPECT_EQ(Snapshot(), (Codes{DIK_ESCAPE, DIK_RETURN, DIK_F9}));
  EXPECT_EQ(Snapshot(), Codes{}) << "a tap counts once";

  // A tap with the key's repeats still counts once; a key the game does not
  // read is not reported.
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true);
  PushKey(SDL_KEYUP, SDL_SCANCODE_SPACE);
  Tap(SDL_SCANCODE_A);
  EXPECT_EQ(Snapshot(), Codes{DIK_SPACE});
  EXPECT_EQ(Snapshot(), Codes{});

  // The keypad's Enter stays a key of its own.
  Tap(SDL_SCANCODE_KP_ENTER);
  EXPECT_EQ(Snapshot(), Codes{DIK_NUMPADENTER});
}

// A press from before the window lost the focus is not handed to the game
// after it comes back.
TEST_F(SdlKeyboard, ATapBeforeTheFocusWentIsDropped) {
  Tap(SDL_SCANCODE_RETURN);
  PushFocusLost();
  DrainEvents();
  EXPECT_EQ(Snapshot(), Codes{});
  Tap(SDL_SCANCODE_RETURN);
  EXPECT_EQ(Snapshot(), Codes{DIK_RETURN});
}

}  // namespace
