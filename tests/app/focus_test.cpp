// Losing and regaining the focus: everything is released and nothing drawn
// while paused; on return the game goes on where it stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/unknown.h"
#include "support/game_run.h"

namespace {

int Count(const TestHost& host, size_t from, const std::string& operation) {
  const auto ops = host.Operations();
  return static_cast<int>(std::count(ops.begin() + static_cast<long>(from), ops.end(), operation));
}

// A press while paused stays latched and is taken by the first frame after the
// return: here it selects the Blue man under the pointer.
TEST(Focus, LossInTheMiddleOfAGameKeepsItAndRestartsTheMusic) {
  GameRun run;
  Game saved;
  size_t traceAtLoss = 0;
  int framesAtLoss = 0;
  int musicStarts = 0;
  run.Press(kKeyEnter).Wait(1).ClickCell(2, 1).ClickCell(3, 2).ClickCell(5, 0).ClickCell(4, 1);
  run.MoveTo(CellCentre(2, 3).x, CellCentre(2, 3).y).Wait(1).Then([&] {
    Game& g = run.game();
    ASSERT_EQ(g.currentPlayer, PlayerBlue);
    std::memcpy(saved.board, g.board, sizeof saved.board);
    saved.blueCaptures = g.blueCaptures;
    saved.greenCaptures = g.greenCaptures;
    traceAtLoss = run.host.trace.size();
    framesAtLoss = run.host.presentedFrames;
    musicStarts = run.host.musicStarts;
    run.host.events.insert(run.host.events.end(),
                           {HostEvent::FocusLost, HostEvent::LeftButtonDown, HostEvent::FocusGained});
  });
  run.Then([&] {
    Game& g = run.game();
    // Three passes, one message each, and only the last one draws.
    EXPECT_EQ(Count(run.host, traceAtLoss, "PeekMessageA"), 3);
    EXPECT_EQ(run.host.presentedFrames, framesAtLoss + 1);
    EXPECT_GE(Count(run.host, traceAtLoss, "IDirectDrawSurface7::Release"), 20);
    EXPECT_EQ(g.state, StatePlaying);
    EXPECT_EQ(g.currentPlayer, PlayerBlue);
    EXPECT_EQ(g.blueCaptures, saved.blueCaptures);
    EXPECT_EQ(g.greenCaptures, saved.greenCaptures);
    saved.board[2][3] = CellBlueSelected;
    EXPECT_EQ(std::memcmp(g.board, saved.board, sizeof saved.board), 0);
    EXPECT_EQ(g.paused, 0);
    EXPECT_EQ(run.host.musicStarts, musicStarts + 1);
    EXPECT_FALSE(run.host.playingMusic.empty());
    EXPECT_EQ(g.bluePointer.frame * 11 + g.bluePointer.tick, 1) << "the pointer starts again";
    EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 20);
  });
  EXPECT_EQ(run.Run(), 0);
}

// The click sound is loaded only if sound is on when the focus returns, and
// switching sound on later does not load it.
TEST(Focus, ReturnWithSoundOffLeavesTheClickUnloaded) {
  GameRun run;
  run.Click(400, 282).Click(400, 318).Send({HostEvent::FocusLost, HostEvent::FocusGained}).Wait(1);
  run.Then([&] { EXPECT_EQ(run.game().clickSound.segment, nullptr); });
  run.Click(400, 318).Click(424, 528).Then([&] {
    EXPECT_EQ(run.game().soundOn, 1);
    EXPECT_EQ(run.game().state, StateMenu);
    EXPECT_EQ(run.host.effectPlays.size(), 2u) << "Options and sound off only";
  });
  run.Send({HostEvent::FocusLost, HostEvent::FocusGained}).Wait(1).Click(400, 282).Then([&] {
    EXPECT_EQ(run.host.effectPlays.size(), 3u);
  });
  EXPECT_EQ(run.Run(), 0);
}

// The music cannot be set up again on return: its message, then the loop ends
// and the shutdown runs, with the status of a failed set-up.
TEST(Focus, MusicMissingOnReturnEndsTheProgram) {
  GameRun run;
  run.Wait(1).Then([&] {
    std::filesystem::remove(run.dir.path() / "Sound/BkGnd.mus");
    run.host.events.insert(run.host.events.end(), {HostEvent::FocusLost, HostEvent::FocusGained});
  });
  EXPECT_EQ(run.Run(), 2);
  EXPECT_FALSE(run.exit.has_value());
  ASSERT_EQ(run.host.messageBoxes.size(), 1u);
  EXPECT_EQ(run.host.messageBoxes[0].caption, "BkGnd Music");
  EXPECT_EQ(run.host.Operations().back(), "UnregisterClassA");
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 0);
}

}  // namespace
