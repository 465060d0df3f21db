// How the program ends: the Exit button, closing the window, and the failures
// that show a message and end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/unknown.h"
#include "support/bmp_file.h"
#include "support/game_run.h"
#include "support/wav_fixture.h"

namespace {

constexpr POINT kExit{400, 503};

bool Traced(const TestHost& host, const std::string& operation) {
  const auto ops = host.Operations();
  return std::find(ops.begin(), ops.end(), operation) != ops.end();
}

// Exit releases everything and ends with status 1 through the normal exit
// processing, in the middle of its frame: nothing more is drawn or flipped,
// and the rest of the shutdown does not run.
TEST(Exit, ButtonEndsWithStatusOneFromTheMenuOrAfterEscape) {
  for (bool fromGame : {false, true}) {
    SCOPED_TRACE(fromGame ? "Escape, then Exit" : "Exit");
    GameRun run;
    if (fromGame) run.Press(kKeyEnter).Wait(2).Press(kKeyEscape);
    int framesBefore = -1;
    run.MoveTo(kExit.x, kExit.y).Then([&] {
      framesBefore = run.host.presentedFrames;
      run.host.events.push_back(HostEvent::LeftButtonDown);
    });
    EXPECT_EQ(run.Run(), 1);
    ASSERT_TRUE(run.exit.has_value());
    EXPECT_FALSE(run.exit->atOnce);
    EXPECT_EQ(run.host.presentedFrames, framesBefore) << "the Exit frame is not flipped";
    EXPECT_EQ(run.host.effectPlays.size(), 1u);
    EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 0);
    EXPECT_EQ(Unknown::LiveCount("IDirectDraw7"), 0);
    EXPECT_EQ(Unknown::LiveCount("IDirectMusicPerformance8"), 0);
    EXPECT_EQ(Unknown::LiveCount("IDirectInputDevice8"), 0);
    EXPECT_EQ(Unknown::LiveCount("IDirectInput8"), 0);
    EXPECT_EQ(run.host.Operations().back(), "ExitProgram");
    EXPECT_FALSE(Traced(run.host, "CoUninitialize"));
    EXPECT_FALSE(Traced(run.host, "UnregisterClassA"));
  }
}

// Closing the window: the pass that handles the close and the pass that
// retrieves the quit message still draw, then the shutdown runs in order.
TEST(Exit, ClosingTheWindowShutsDownWithStatusZero) {
  GameRun run;
  int framesBefore = -1;
  size_t traceBefore = 0;
  run.Wait(2).Then([&] {
    framesBefore = run.host.presentedFrames;
    traceBefore = run.host.trace.size();
    run.host.events.push_back(HostEvent::CloseRequested);
  });
  EXPECT_EQ(run.Run(), 0);
  EXPECT_FALSE(run.exit.has_value());
  EXPECT_EQ(run.host.presentedFrames, framesBefore + 2);
  std::vector<std::string> tail;
  for (size_t i = traceBefore; i < run.host.trace.size(); ++i) {
    const std::string& op = run.host.trace[i].operation;
    if (op == "DestroyWindow" || op == "PostQuitMessage" || op == "IDirectDrawSurface7::Flip" ||
        op == "CoUninitialize" || op == "UnregisterClassA" || op == "IDirectInputDevice8::Release" ||
        op == "IDirectDraw7::Release")
      tail.push_back(op);
  }
  EXPECT_EQ(tail, (std::vector<std::string>{"PostQuitMessage", "DestroyWindow", "IDirectDrawSurface7::Flip",
                                            "IDirectDrawSurface7::Flip", "IDirectDraw7::Release",
                                            "IDirectInputDevice8::Release", "CoUninitialize", "UnregisterClassA"}));
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 0);
  EXPECT_EQ(Unknown::LiveCount("IDirectInputDevice8"), 0);
}

struct Failure {
  const char* name;
  std::function<void(GameRun&)> arrange;
  int status;
  bool endsAtOnce;  // through the host's exit at once; otherwise WinMain returns
  const char* text;
  const char* caption;
  bool drawsFrames;
};

void Remove(GameRun& run, const char* file) { std::filesystem::remove(run.dir.path() / file); }

// Every message takes the focus first: the game is paused and has released
// its objects before the box shows.
TEST(Exit, FailuresShowTheirMessageAndEndWithTheirStatus) {
  const Failure failures[] = {
      {"Display", [](GameRun& run) { run.host.displayModeAvailable = false; }, -1, true,
       "Can't set suitable display mode", "InitDirectDraw failed", false},
      {"Texture", [](GameRun& run) { Remove(run, "Tex/Help.Tex"); }, -1, true, "Can't Load Tex\\Help.Tex! Game is Exiting!!",
       "DirectDraw", false},
      {"RefusedTexture", [](GameRun& run) { run.dir.Write("Tex/Help.Tex", HugeRleBmpFile()); }, -1, true,
       "Can't Load Tex\\Help.Tex! Game is Exiting!!", "DirectDraw", false},
      {"LevelFile",
       [](GameRun& run) {
         Remove(run, "Level/Level.dat");
         run.Press(kKeyEnter);
       },
       -1, true, "Level file can't be opened!", "Game", true},
      {"Music", [](GameRun& run) { Remove(run, "Sound/BkGnd.mus"); }, 2, false,
       "BkGnd.mus not found,  Program will now quit", "BkGnd Music", false},
      {"BrokenMusic", [](GameRun& run) { run.dir.Write("Sound/BkGnd.mus", ZeroChannelWav()); }, 2, false,
       "BkGnd.mus not found,  Program will now quit", "BkGnd Music", false},
      {"ClickSound", [](GameRun& run) { Remove(run, "Sound/Button.aud"); }, 2, false,
       "Media not found, sample will now quit", "Game", false},
      {"BrokenClickSound", [](GameRun& run) { run.dir.Write("Sound/Button.aud", MidiHeadedFile()); }, 2, false,
       "Media not found, sample will now quit", "Game", false},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    GameRun run;
    f.arrange(run);
    bool pausedUnderBox = false;
    run.host.onMessageBox = [&] { pausedUnderBox = g_game->paused && !g_game->backBuffer; };
    EXPECT_EQ(run.Run(), f.status);
    EXPECT_EQ(run.exit.has_value(), f.endsAtOnce);
    if (run.exit) {
      EXPECT_TRUE(run.exit->atOnce);
    }
    ASSERT_EQ(run.host.messageBoxes.size(), 1u);
    EXPECT_EQ(run.host.messageBoxes[0].text, f.text);
    EXPECT_EQ(run.host.messageBoxes[0].caption, f.caption);
    EXPECT_TRUE(pausedUnderBox);
    EXPECT_EQ(run.host.presentedFrames > 0, f.drawsFrames);
    EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 0);
    if (!f.endsAtOnce) {
      EXPECT_EQ(g_game->keyboard, nullptr);
      EXPECT_EQ(run.host.Operations().back(), "UnregisterClassA");
    }
  }
}

// No keyboard: a quiet end, without a message or a display, but not the
// status of a normal end.
TEST(Exit, KeyboardFailureEndsQuietly) {
  GameRun run;
  run.host.FailOnce("DirectInput8Create");
  EXPECT_EQ(run.Run(), 2);
  EXPECT_FALSE(run.exit.has_value());
  EXPECT_TRUE(run.host.messageBoxes.empty());
  EXPECT_EQ(run.host.presentedFrames, 0);
  EXPECT_EQ(g_game->directDraw, nullptr);
  EXPECT_TRUE(Traced(run.host, "CoUninitialize"));
  EXPECT_EQ(run.host.Operations().back(), "UnregisterClassA");
}

}  // namespace
