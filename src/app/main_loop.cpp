#include "app/main_loop.h"

#include "platform/window.h"

int RunMainLoop(Game& game) {
  // The record keeps the last message retrieved, so the pass that retrieves the
  // quit message still draws and waits before the loop ends.
  MSG message{};
  do {
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    const DWORD start = timeGetTime();
    if (!game.paused) {
      game.PollKeyboard();
      game.UpdateFrame();
    }
    WaitForFramePeriod(start);
  } while (message.message != WM_QUIT);
  return static_cast<int>(message.wParam);
}

void WaitForFramePeriod(DWORD start) {
  // The unsigned difference stays right when the clock wraps past 2^32 ms.
  while (static_cast<DWORD>(timeGetTime() - start) < kFramePeriod) {
  }
}
