/*
 * Tests InitDirectDraw, ReleaseAll and ClearBackBuffer on the test host, reading its operation
 * trace, its message boxes and its live counts per interface. On success the display keeps one
 * IDirectDraw7 and two surfaces, and the first IDirectDraw is released. Each failing step shows
 * one box, releases what already exists, then calls ExitProcess, which the host throws as
 * ExitCalled. On those paths the first IDirectDraw stays alive, so every case ends by releasing it
 * through ReleaseFirstObject.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game.h"
#include "support/test_host.h"

namespace {

// The first DirectDraw object, which the failure path leaves to the end of the
// process: found through the trace and released here, so no test leaks.
void ReleaseFirstObject(const TestHost& host) {
  // The QueryInterface entry's object is the first IDirectDraw; const is cast away only to call
  // Release on it, once.
  for (const TraceEntry& e : host.trace) {
    if (e.operation == "IDirectDraw::QueryInterface") {
      const_cast<Unknown*>(static_cast<const Unknown*>(e.object))->Release();
      return;
    }
  }
}

}  // namespace

TEST(InitDirectDraw, SetsUpTheDisplayAndKeepsThreeObjects) {
  TestHost host;
  Game game;
  ASSERT_EQ(game.InitDirectDraw(), 1);
  // The trailing IDirectDraw::Release is the first object let go once both surfaces are held,
  // which is why its live count below is zero.
  EXPECT_EQ(host.Operations(), (std::vector<std::string>{
                                   "DirectDrawCreate", "IDirectDraw::QueryInterface",
                                   "IDirectDraw7::SetCooperativeLevel", "IDirectDraw7::SetDisplayMode",
                                   "IDirectDraw7::CreateSurface", "IDirectDrawSurface7::GetAttachedSurface",
                                   "IDirectDraw::Release"}));
  ASSERT_NE(game.directDraw, nullptr);
  ASSERT_NE(game.frontBuffer, nullptr);
  ASSERT_NE(game.backBuffer, nullptr);
  EXPECT_NE(game.frontBuffer, game.backBuffer);
  EXPECT_EQ(Unknown::LiveCount("IDirectDraw"), 0);
  EXPECT_EQ(Unknown::LiveCount("IDirectDraw7"), 1);
  // Two surfaces: the front created directly and the back obtained as its attached surface.
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 2);
  EXPECT_TRUE(host.messageBoxes.empty());

  // Losing and regaining the focus: a fresh set after the old one is gone.
  game.ReleaseAll();
  EXPECT_EQ(Unknown::LiveCount("IDirectDraw7") + Unknown::LiveCount("IDirectDrawSurface7"), 0);
  // A second set after ReleaseAll brings the counts back to one and two, so nothing from the first
  // set lingers.
  ASSERT_EQ(game.InitDirectDraw(), 1);
  EXPECT_EQ(Unknown::LiveCount("IDirectDraw7"), 1);
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 2);
  game.ReleaseAll();
}

TEST(InitDirectDraw, EachFailingStepIsReportedAndEndsTheProcess) {
  struct Case {
    const char* failing;
    const char* text;
    std::vector<std::string> released;
  } cases[] = {
      {"DirectDrawCreate", "DirectDraw create failed", {}},
      {"IDirectDraw::QueryInterface", "Querry interface failed", {}},
      {"IDirectDraw7::SetCooperativeLevel", "Set cooperative level failed", {"IDirectDraw7::Release"}},
      {"IDirectDraw7::SetDisplayMode", "Can't set suitable display mode", {"IDirectDraw7::Release"}},
      {"IDirectDraw7::CreateSurface", "Create Front Surface failed", {"IDirectDraw7::Release"}},
      {"IDirectDrawSurface7::GetAttachedSurface", "Create Back Surface failed",
       {"IDirectDrawSurface7::Release", "IDirectDraw7::Release"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    TestHost host;
    Game game;
    // A fresh host and game per case keep the trace and counts to this one failure.
    host.FailOnce(c.failing);
    try {
      game.InitDirectDraw();
      // The host throws ExitCalled from ExitProcess, so reaching this line means InitDirectDraw
      // returned instead of exiting.
      ADD_FAILURE() << "returned";
    } catch (const ExitCalled& exit) {
      EXPECT_EQ(exit.status, -1);
      EXPECT_TRUE(exit.atOnce);
    }
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].text, c.text);
    EXPECT_EQ(host.messageBoxes[0].caption, "InitDirectDraw failed");

    // After the box: what existed is released, nothing else, then the exit.
    const std::vector<std::string> ops = host.Operations();
    const auto box = std::find(ops.begin(), ops.end(), "MessageBoxA");
    ASSERT_NE(box, ops.end());
    std::vector<std::string> after(box + 1, ops.end());
    std::vector<std::string> expected = c.released;
    expected.push_back("ExitProcess");
    EXPECT_EQ(after, expected);
    EXPECT_EQ(game.directDraw, nullptr);
    EXPECT_EQ(game.frontBuffer, nullptr);
    EXPECT_EQ(game.backBuffer, nullptr);
    EXPECT_EQ(Unknown::LiveCount("IDirectDraw7"), 0);
    EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 0);

    // The first object is not released on this path.
    EXPECT_EQ(Unknown::LiveCount("IDirectDraw"), c.failing == std::string("DirectDrawCreate") ? 0 : 1);
    ReleaseFirstObject(host);
  }
}

TEST(InitDirectDraw, ADisplayWithoutTheModeCreatesNoSurface) {
  TestHost host;
  // The mode fails through the host's own flag rather than an injected fault; either way surface
  // creation must not start.
  host.displayModeAvailable = false;
  Game game;
  EXPECT_THROW(game.InitDirectDraw(), ExitCalled);
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].text, "Can't set suitable display mode");
  EXPECT_TRUE(host.Operations("CreateSurface").empty());
  ReleaseFirstObject(host);
}

TEST(ClearBackBuffer, FillsTheBackBufferOrReportsItsAbsence) {
  TestHost host;
  Game game;
  // With no back buffer the call returns E_POINTER without touching the host at all.
  EXPECT_EQ(game.ClearBackBuffer(0), E_POINTER);
  EXPECT_TRUE(host.trace.empty());

  ASSERT_EQ(game.InitDirectDraw(), 1);
  ASSERT_EQ(game.ClearBackBuffer(0xF81F), DD_OK);
  EXPECT_EQ(game.backBuffer->PixelAt(0, 0), 0xF81F);
  EXPECT_EQ(game.backBuffer->PixelAt(799, 599), 0xF81F);
  // The fill touches the back buffer only, so the front still holds 0.
  EXPECT_EQ(game.frontBuffer->PixelAt(0, 0), 0);
  ASSERT_EQ(game.ClearBackBuffer(0), DD_OK);
  EXPECT_EQ(game.backBuffer->PixelAt(400, 300), 0);

  host.FailOnce("IDirectDrawSurface7::Blt");
  // A failing Blt is passed back as a negative HRESULT.
  EXPECT_LT(game.ClearBackBuffer(0), 0);
  game.ReleaseAll();
}
