// Message boxes, the pointer, the clock and the end of the process.
#include <cstdlib>

#include "platform/host.h"
#include "platform/win32.h"
#include "platform/window.h"

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT) {
  host().Call("MessageBoxA");
  // Like a real box, ours takes the focus from the game window first.
  SendFocusLossToGameWindow();
  host().ShowMessageBox(text ? text : "", caption ? caption : "");
  return IDOK;
}

BOOL GetCursorPos(POINT* point) {
  if (!host().Call("GetCursorPos") || !point) return FALSE;
  int x = 0, y = 0;
  host().CursorPosition(&x, &y);
  point->x = x;
  point->y = y;
  return TRUE;
}

int ShowCursor(BOOL show) {
  host().Call("ShowCursor");
  host().SetSystemCursorVisible(show != FALSE);
  return show ? 0 : -1;
}

DWORD timeGetTime() { return host().Milliseconds(); }

void ExitProcess(UINT status) {
  host().Call("ExitProcess");
  host().Exit(static_cast<int>(status), true);
  std::abort();  // a host that returns from Exit is broken
}

void ExitProgram(int status) {
  host().Call("ExitProgram");
  host().Exit(status, false);
  std::abort();
}
