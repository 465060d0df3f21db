// The options screen: the music and sound switches, and the click sound that
// plays only while sound is on.
#include <gtest/gtest.h>

#include "support/frame_checks.h"
#include "support/game_run.h"

namespace {

constexpr POINT kOptions{400, 282};
constexpr POINT kMusic{400, 218};
constexpr POINT kSound{400, 318};
constexpr POINT kBack{424, 528};
constexpr POINT kStart{400, 170};

bool ShowsCheckBox(GameRun& run, int y, bool on) {
  Game& g = run.game();
  return Mismatches(run.frame(), g, g.texCheckBox, on ? RECT{24, 0, 48, 24} : RECT{0, 0, 24, 24}, 485, y) == 0;
}

// The check box shows the switch as it was before the click of that frame.
TEST(Options, MusicStopsAndStartsAgainFromItsBeginning) {
  GameRun run;
  int starts = 0;
  run.Click(kOptions.x, kOptions.y).Wait(1).Then([&] {
    EXPECT_TRUE(ShowsCheckBox(run, 202, true));
    EXPECT_FALSE(run.host.playingMusic.empty());
    starts = run.host.musicStarts;
  });
  run.Click(kMusic.x, kMusic.y).Then([&] {
    EXPECT_EQ(run.game().musicOn, 0);
    EXPECT_TRUE(run.host.playingMusic.empty());
    EXPECT_TRUE(ShowsCheckBox(run, 202, true));
  });
  run.Then([&] {
    EXPECT_TRUE(ShowsCheckBox(run, 202, false));
    EXPECT_TRUE(ShowsCheckBox(run, 304, true)) << "sound is still on";
  });
  run.Click(kMusic.x, kMusic.y).Then([&] {
    EXPECT_EQ(run.game().musicOn, 1);
    EXPECT_FALSE(run.host.playingMusic.empty());
    EXPECT_EQ(run.host.musicStarts, starts + 1);
  });
  run.Then([&] { EXPECT_TRUE(ShowsCheckBox(run, 202, true)); });
  EXPECT_EQ(run.Run(), 0);
}

// Switching sound off clicks, switching it on is silent, and no button clicks
// while it is off.
TEST(Options, ClickSoundsOnlyWhileSoundIsOn) {
  GameRun run;
  auto clicks = [&run] { return run.host.effectPlays.size(); };
  auto expectClicks = [&](size_t n, const char* after) {
    run.Then([n, after, clicks] { EXPECT_EQ(clicks(), n) << after; });
  };
  run.Click(kOptions.x, kOptions.y);
  expectClicks(1, "Options");
  run.Click(kSound.x, kSound.y);
  expectClicks(2, "sound off");
  run.Then([&] {
    EXPECT_EQ(run.game().soundOn, 0);
    EXPECT_TRUE(ShowsCheckBox(run, 304, false));
  });
  run.Click(kBack.x, kBack.y);
  expectClicks(2, "Back with sound off");
  run.Click(kStart.x, kStart.y);
  expectClicks(2, "Start with sound off");
  run.Press(kKeyEscape).Click(kOptions.x, kOptions.y).Click(kSound.x, kSound.y);
  expectClicks(2, "sound on");
  run.Click(kBack.x, kBack.y);
  expectClicks(3, "Back with sound on");
  EXPECT_EQ(run.Run(), 0);
}

}  // namespace
