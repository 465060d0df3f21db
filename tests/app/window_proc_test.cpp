// The window procedure's table, message by message, on a bare game record.
#include <gtest/gtest.h>

#include "app/game.h"
#include "platform/window.h"
#include "support/test_host.h"

namespace {

class WindowProcTest : public testing::Test {
 protected:
  void SetUp() override { g_game = &game; }
  void TearDown() override {
    game.ReleaseAll();
    g_game = nullptr;
  }
  TestHost host;
  Game game;
};

TEST_F(WindowProcTest, ButtonPressLatchesAClick) {
  EXPECT_EQ(WndProc(nullptr, WM_LBUTTONDOWN, 0, 0), 0);
  EXPECT_EQ(game.clicked, 1);
}

// Each loss releases what exists; a second one finds nothing to release.
TEST_F(WindowProcTest, FocusLossPausesAndReleases) {
  game.texBoard = new IDirectDrawSurface7(1, 1);
  WndProc(nullptr, WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(game.paused, 1);
  EXPECT_EQ(game.texBoard, nullptr);
  EXPECT_EQ(host.Operations(), std::vector<std::string>{"IDirectDrawSurface7::Release"});
  host.ClearTrace();
  WndProc(nullptr, WM_KILLFOCUS, 0, 0);
  EXPECT_TRUE(host.Operations().empty());
}

// The first focus, during the window's creation, finds the game running.
TEST_F(WindowProcTest, FocusWithoutALossChangesNothing) {
  WndProc(nullptr, WM_SETFOCUS, 0, 0);
  EXPECT_TRUE(host.Operations().empty());
  EXPECT_EQ(game.paused, 0);
}

TEST_F(WindowProcTest, DestroyPostsTheQuitMessage) {
  EXPECT_EQ(WndProc(nullptr, WM_DESTROY, 0, 0), 0);
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
}

}  // namespace
