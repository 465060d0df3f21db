// The Escape key brings back the main menu from every screen, in the very
// frame it is read.
#include <gtest/gtest.h>

#include <functional>

#include "support/frame_checks.h"
#include "support/game_run.h"

namespace {

// Green alone: Blue, to move, is blocked in the first frame of play.
const char kNoBlueLevel[] =
    "0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 2 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n";

struct Screen {
  const char* name;
  const char* level;
  std::function<void(GameRun&)> reach;
  int state;
};

TEST(Escape, LeadsToTheMenuFromEveryScreen) {
  const Screen screens[] = {
      {"Menu", kStartLevel, [](GameRun&) {}, StateMenu},
      {"Options", kStartLevel, [](GameRun& run) { run.Click(400, 282).Wait(1); }, StateOptions},
      {"Help", kStartLevel, [](GameRun& run) { run.Click(400, 392).Wait(1); }, StateHelp},
      {"Playing", kStartLevel, [](GameRun& run) { run.Press(kKeyEnter).Wait(1).ClickCell(2, 1); }, StatePlaying},
      {"GameOver", kNoBlueLevel, [](GameRun& run) { run.Press(kKeyEnter).Wait(2); }, StateGameOver},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    GameRun run(screen.level);
    screen.reach(run);
    run.Then([&run, &screen] { EXPECT_EQ(run.game().state, screen.state); });
    run.Press(kKeyEscape).Then([&run] {
      Game& g = run.game();
      EXPECT_EQ(g.state, StateMenu);
      EXPECT_EQ(Mismatches(run.frame(), g, g.texEmblem, 25, 98), 0);
      EXPECT_EQ(Mismatches(run.frame(), g, g.texStart, RECT{0, 0, 209, 37}, 296, 155), 0);
    });
    EXPECT_EQ(run.Run(), 0);
  }
}

// Leaving a game keeps its board and player, but Start begins a new one.
TEST(Escape, AbandonedGameIsNotResumed) {
  GameRun run;
  run.Press(kKeyEnter).Wait(1).ClickCell(2, 1).ClickCell(3, 2).Press(kKeyEscape).Then([&run] {
    Game& g = run.game();
    EXPECT_EQ(g.board[3][2], CellBlue);
    EXPECT_EQ(g.currentPlayer, PlayerGreen);
  });
  run.Press(kKeyEnter).Wait(1).Then([&run] {
    Game& g = run.game();
    EXPECT_EQ(g.state, StatePlaying);
    EXPECT_EQ(g.board[3][2], CellEmpty);
    EXPECT_EQ(g.board[2][1], CellBlue);
    EXPECT_EQ(g.currentPlayer, PlayerGreen) << "the player to move carries over";
  });
  EXPECT_EQ(run.Run(), 0);
}

}  // namespace
