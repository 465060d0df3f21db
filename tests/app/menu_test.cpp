// The main menu, the options and the help screen, played through WinMain.
#include <gtest/gtest.h>

#include "support/frame_checks.h"
#include "support/game_run.h"

namespace {

struct Button {
  const char* name;
  IDirectDrawSurface7* Game::*texture;
  int left, top, right, bottom;
};
constexpr Button kButtons[] = {
    {"Start", &Game::texStart, 296, 155, 505, 192},
    {"Options", &Game::texOptions, 283, 265, 518, 300},
    {"Help", &Game::texHelpButton, 345, 375, 455, 410},
    {"Exit", &Game::texExit, 304, 485, 496, 521},
};

TEST(MainMenu, HighlightsOnlyTheButtonUnderTheStoredPointer) {
  struct Case {
    POINT pointer;
    bool startHighlighted;
  };
  const Case cases[] = {{{296, 170}, false}, {{297, 170}, true}, {{504, 191}, true}, {{505, 191}, false},
                        {{400, 155}, false}, {{400, 156}, true}, {{400, 192}, false}};
  GameRun run;
  for (const Case& c : cases) {
    run.MoveTo(c.pointer.x, c.pointer.y).Wait(1).Then([&run, c] {
      SCOPED_TRACE(testing::Message() << "pointer " << c.pointer.x << "," << c.pointer.y);
      Game& g = run.game();
      EXPECT_EQ(ShowsHighlighted(run.frame(), g, g.texStart, 296, 155), c.startHighlighted);
      EXPECT_EQ(ShowsNormal(run.frame(), g, g.texStart, 296, 155), !c.startHighlighted);
    });
  }
  EXPECT_EQ(run.Run(), 0);
}

TEST(MainMenu, EachButtonSitsInItsPlaceAndLightsUpAlone) {
  GameRun run;
  for (const Button& hovered : kButtons) {
    run.MoveTo((hovered.left + hovered.right) / 2, (hovered.top + hovered.bottom) / 2).Wait(1).Then([&run, hovered] {
      SCOPED_TRACE(hovered.name);
      Game& g = run.game();
      for (const Button& b : kButtons) {
        const bool lit = ShowsHighlighted(run.frame(), g, g.*b.texture, b.left, b.top);
        EXPECT_EQ(lit, b.name == hovered.name) << b.name;
        EXPECT_EQ(ShowsNormal(run.frame(), g, g.*b.texture, b.left, b.top), b.name != hovered.name) << b.name;
      }
      EXPECT_EQ(Mismatches(run.frame(), g, g.texEmblem, 25, 98), 0);
      EXPECT_EQ(Mismatches(run.frame(), g, g.texEmblem, 742, 98), 0);
    });
  }
  EXPECT_EQ(run.Run(), 0);
}

// The first frame has no stored position yet: (0, 0), whatever the pointer.
TEST(MainMenu, FirstFrameUsesTheOriginAsThePointer) {
  GameRun run;
  run.host.cursorX = 400;
  run.host.cursorY = 170;
  int checked = 0;
  run.host.onPresent = [&](int frame) {
    Game& g = run.game();
    if (frame == 0) {
      EXPECT_TRUE(ShowsNormal(run.frame(), g, g.texStart, 296, 155));
      EXPECT_EQ(g.cursor, (POINT{400, 170}));  // read at the end of the frame
      ++checked;
    } else if (frame == 1) {
      EXPECT_TRUE(ShowsHighlighted(run.frame(), g, g.texStart, 296, 155));
      ++checked;
      run.host.events.push_back(HostEvent::CloseRequested);
    }
  };
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(checked, 2);
}

TEST(MainMenu, ClickOutsideEveryButtonDoesNothing) {
  GameRun run;
  run.Click(100, 100).Then([&run] { EXPECT_EQ(run.game().state, StateMenu); });
  // Steps run inside the flip; the latch is cleared right after it.
  run.Then([&run] {
    EXPECT_EQ(run.game().clicked, 0);
    EXPECT_EQ(run.game().state, StateMenu);
    EXPECT_TRUE(run.host.effectPlays.empty());
  });
  EXPECT_EQ(run.Run(), 0);
}

// A click changes the screen in the middle of a frame; the new screen shows
// from the next frame on.
TEST(MainMenu, OptionsAndHelpLeadBackToTheMenu) {
  struct Case {
    const char* name;
    POINT button;
    int screen;
  };
  const Case cases[] = {{"Options", {400, 282}, StateOptions}, {"Help", {400, 392}, StateHelp}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun run;
    run.Click(c.button.x, c.button.y).Then([&run, c] {
      Game& g = run.game();
      EXPECT_EQ(g.state, c.screen);
      EXPECT_EQ(g.returnState, StateMenu);
      EXPECT_EQ(Mismatches(run.frame(), g, g.texEmblem, 25, 98), 0) << "still the menu's frame";
      EXPECT_EQ(run.host.effectPlays.size(), 1u);
    });
    run.Wait(1).Then([&run, c] {
      Game& g = run.game();
      EXPECT_NE(Mismatches(run.frame(), g, g.texEmblem, 25, 98), 0);
      EXPECT_EQ(Mismatches(run.frame(), g, g.texBack, RECT{0, 0, 124, 37}, 362, 510), 0);
      if (c.screen == StateHelp) {
        // The page above the Back item, which is drawn over it.
        EXPECT_EQ(Mismatches(run.frame(), g, g.texHelpPage, RECT{0, 0, g.texHelpPage->Width(), 470}, 79, 30), 0);
      }
    });
    run.Click(424, 528).Then([&run] { EXPECT_EQ(run.game().state, StateMenu); });
    run.Wait(1).Then([&run] {
      Game& g = run.game();
      EXPECT_EQ(Mismatches(run.frame(), g, g.texEmblem, 742, 98), 0);
      EXPECT_TRUE(ShowsNormal(run.frame(), g, g.texStart, 296, 155));
    });
    EXPECT_EQ(run.Run(), 0);
  }
}

// The options screen draws the pointer once per item and once more at the end:
// its animation runs four times as fast there, twice on the help page.
TEST(MainMenu, PointerAnimatesOncePerDraw) {
  auto draws = [](const AnimSprite& s) { return 11 * s.frame + s.tick; };
  struct Case {
    const char* name;
    POINT button;
    int perFrame;
  };
  const Case cases[] = {{"Options", {400, 282}, 4}, {"Help", {400, 392}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun run;
    int before = 0;
    run.MoveTo(700, 50).Wait(1).Then([&] { EXPECT_EQ(draws(run.game().menuPointer), 3) << "once in each of three menu frames"; });
    run.Click(c.button.x, c.button.y).Wait(1).Then([&] { before = draws(run.game().menuPointer); });
    run.Then([&] { EXPECT_EQ(draws(run.game().menuPointer) - before, c.perFrame); });
    EXPECT_EQ(run.Run(), 0);
  }
}

}  // namespace
