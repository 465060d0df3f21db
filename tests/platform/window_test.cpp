// The window, its class and its message queue, on the test host.
#include "platform/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_host.h"

namespace {

// The messages the window procedure has received, in order; it is global since Record is a plain
// function, and SetUp clears it.
std::vector<UINT> g_delivered;

LRESULT Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  g_delivered.push_back(message);
  // Posting the quit here is what puts WM_QUIT at the end of the queue once closing destroys the
  // window.
  if (message == WM_DESTROY) PostQuitMessage(0);
  // DefWindowProcA turns a dispatched WM_CLOSE into the window's destruction, which reaches Record
  // as WM_DESTROY without passing through the queue.
  return DefWindowProcA(window, message, wParam, lParam);
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    g_delivered.clear();
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Record;
    windowClass.lpszClassName = "DirectX App";
    // Create uses this class name; an unregistered name such as "Other" makes creation fail.
    RegisterClassExA(&windowClass);
  }
  HWND Create() {
    // A visible popup covering the screen, whose size the test host reports as 1024 by 768.
    return CreateWindowExA(0, "DirectX App", "Tarnello", WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                           GetSystemMetrics(SM_CYSCREEN), GetDesktopWindow(), nullptr, GetModuleHandleA(nullptr),
                           nullptr);
  }
  // Takes every message, one per call, and dispatches it; returns them.
  std::vector<UINT> Drain() {
    std::vector<UINT> taken;
    MSG msg{};
    // The loop stops at the first empty peek, so WM_QUIT is taken too, and the loop ends because
    // nothing follows it.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      taken.push_back(msg.message);
      DispatchMessageA(&msg);
    }
    return taken;
  }
  TestHost host;
};

TEST_F(WindowTest, CreationGivesTheFirstFocusAtOnce) {
  const HWND window = Create();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(g_delivered, std::vector<UINT>{WM_SETFOCUS});
  EXPECT_TRUE(host.windowCreated);
  EXPECT_EQ(host.windowTitle, "Tarnello");
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  EXPECT_EQ(CreateWindowExA(0, "Other", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

// One message per call; a focus change the window already has is not
// reported again; closing destroys the window and the quit message comes last.
TEST_F(WindowTest, HostEventsBecomeMessagesOneAtATime) {
  const HWND window = Create();
  g_delivered.clear();
  // These map in turn to the button press, nothing for the focus the window has had since
  // creation, a loss, nothing for the repeated loss, a gain, the close, and a press that is queued
  // but never delivered.
  host.events = {HostEvent::LeftButtonDown, HostEvent::FocusGained, HostEvent::FocusLost,  HostEvent::FocusLost,
                 HostEvent::FocusGained,    HostEvent::CloseRequested, HostEvent::LeftButtonDown};
  MSG msg{};
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_LBUTTONDOWN);
  EXPECT_EQ(msg.hwnd, window);
  EXPECT_TRUE(g_delivered.empty()) << "nothing is dispatched by PeekMessageA";
  DispatchMessageA(&msg);
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_KILLFOCUS, WM_SETFOCUS, WM_CLOSE, WM_LBUTTONDOWN, WM_QUIT}));
  EXPECT_EQ(g_delivered,
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_KILLFOCUS, WM_SETFOCUS, WM_CLOSE, WM_DESTROY}))
      << "nothing reaches a destroyed window";
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_LBUTTONDOWN) << "an empty queue leaves the record as it was";
}

TEST_F(WindowTest, QuitWaitsForTheQueueToEmpty) {
  Create();
  // The quit is posted before the host event, yet the event's message is taken first.
  PostQuitMessage(0);
  host.events = {HostEvent::LeftButtonDown};
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_LBUTTONDOWN, WM_QUIT}));
}

// A message box takes the focus before it shows, once: the host's own report
// of the loss that follows is not passed on again.
TEST_F(WindowTest, MessageBoxTakesTheFocusFirst) {
  Create();
  g_delivered.clear();
  std::vector<UINT> deliveredWhenShown;
  // This runs as the box is shown and captures what the window had received by then.
  host.onMessageBox = [&] { deliveredWhenShown = g_delivered; };
  MessageBoxA(nullptr, "Level file can't be opened!", "Game", MB_OK);
  EXPECT_EQ(deliveredWhenShown, std::vector<UINT>{WM_KILLFOCUS});
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].text, "Level file can't be opened!");
  host.events = {HostEvent::FocusLost, HostEvent::FocusGained};
  EXPECT_EQ(Drain(), std::vector<UINT>{WM_SETFOCUS});
}

TEST_F(WindowTest, BoxWithoutAWindowOnlyShows) {
  // No window was created in this test, so the box has nothing to take the focus from.
  MessageBoxA(nullptr, "text", "caption", MB_OK);
  EXPECT_TRUE(g_delivered.empty());
  EXPECT_EQ(host.messageBoxes.size(), 1u);
}

TEST_F(WindowTest, ShowCursorHidesTheSystemPointer) {
  ShowCursor(FALSE);
  EXPECT_FALSE(host.systemCursorVisible);
}

}  // namespace
