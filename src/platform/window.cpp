// One window, one class table and one message queue, fed by the host's events.
#include "platform/window.h"

#include <deque>
#include <map>
#include <string>

#include "platform/host.h"

// focused follows what the procedure has been told. destroyed stops both Send and Post from
// reaching the procedure after WM_DESTROY.
struct Window {
  WNDPROC proc = nullptr;
  bool focused = false;
  bool destroyed = false;
};
struct Module {};

namespace {

// All the state ResetWindowSystem clears. The quit flag and code sit apart from the queue, so
// WM_QUIT can come out last.
struct WindowSystem {
  std::map<std::string, WNDCLASSEXA> classes;
  Window* game = nullptr;
  std::deque<MSG> queue;
  bool quitPosted = false;
  int quitCode = 0;
  unsigned focusLosses = 0;
};

WindowSystem& Sys() {
  static WindowSystem sys;
  return sys;
}

// Fixed handles: GetModuleHandleA and GetDesktopWindow always return these addresses.
Module g_module;
Window g_desktop;

// Calls the window procedure at once, past the queue; a null, destroyed or procedure-less window
// gets 0.
LRESULT Send(Window* w, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  if (!w || w->destroyed || !w->proc) return 0;
  return w->proc(w, message, wParam, lParam);
}

// Queued messages always target the game window and carry the host clock. With no live game window
// the message is dropped.
void Post(UINT message) {
  Window* w = Sys().game;
  if (!w || w->destroyed) return;
  Sys().queue.push_back(MSG{w, message, 0, 0, host().Milliseconds(), POINT{0, 0}});
}

// Focus messages follow the window's focus, so a loss that a dialog already
// reported is not reported twice.
void PumpHostEvents() {
  HostEvent event;
  while (host().PollEvent(&event)) {
    Window* w = Sys().game;
    // Events that come before a window exists are read and discarded, not kept for later.
    if (!w) continue;
    switch (event) {
      case HostEvent::LeftButtonDown: Post(WM_LBUTTONDOWN); break;
      case HostEvent::FocusLost:
        if (w->focused) {
          w->focused = false;
          ++Sys().focusLosses;
          Post(WM_KILLFOCUS);
        }
        break;
      case HostEvent::FocusGained:
        if (!w->focused) {
          w->focused = true;
          Post(WM_SETFOCUS);
        }
        break;
      case HostEvent::CloseRequested: Post(WM_CLOSE); break;
    }
  }
}

}  // namespace

HMODULE GetModuleHandleA(LPCSTR) {
  host().Call("GetModuleHandleA");
  return &g_module;
}

ATOM RegisterClassExA(const WNDCLASSEXA* windowClass) {
  if (!host().Call("RegisterClassExA") || !windowClass || !windowClass->lpszClassName) return 0;
  // Registering a name again overwrites the stored class.
  Sys().classes[windowClass->lpszClassName] = *windowClass;
  return 1;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
  if (!host().Call("UnregisterClassA") || !className) return FALSE;
  return Sys().classes.erase(className) ? TRUE : FALSE;
}

HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR title, DWORD, int, int, int, int, HWND,
                     HMENU, HINSTANCE, void*) {
  if (!host().Call("CreateWindowExA") || !className) return nullptr;
  auto it = Sys().classes.find(className);
  if (it == Sys().classes.end()) return nullptr;
  host().CreateGameWindow(title ? title : "");
  auto* w = new Window;  // lives until the process ends, like the real window
  w->proc = it->second.lpfnWndProc;
  Sys().game = w;
  // A new visible pop-up window takes the focus while it is being created.
  w->focused = true;
  // Sent, not posted, so the procedure sees WM_SETFOCUS before CreateWindowExA returns.
  Send(w, WM_SETFOCUS);
  return w;
}

BOOL ShowWindow(HWND window, int) {
  host().Call("ShowWindow");
  // Only the game window is passed to the host; any other handle is accepted and ignored.
  if (window && window == Sys().game) host().ShowGameWindow();
  return TRUE;
}

BOOL UpdateWindow(HWND) {
  host().Call("UpdateWindow");
  return TRUE;
}

HWND SetFocus(HWND window) {
  host().Call("SetFocus");
  return window;
}

HWND GetDesktopWindow() { return &g_desktop; }

int GetSystemMetrics(int index) {
  host().Call("GetSystemMetrics");
  int w = 0, h = 0;
  host().DesktopSize(&w, &h);
  // Any index other than the two screen sizes gives 0.
  return index == SM_CXSCREEN ? w : index == SM_CYSCREEN ? h : 0;
}

BOOL PeekMessageA(MSG* msg, HWND, UINT, UINT, UINT remove) {
  host().Call("PeekMessageA");
  PumpHostEvents();
  WindowSystem& sys = Sys();
  if (!sys.queue.empty()) {
    if (msg) *msg = sys.queue.front();
    // Without PM_REMOVE the same message comes back on the next call; the quit message below
    // behaves the same way.
    if (remove & PM_REMOVE) sys.queue.pop_front();
    return TRUE;
  }
  // Like the real queue, the quit message comes out only once all else is done.
  if (sys.quitPosted) {
    if (msg) *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(sys.quitCode), 0, host().Milliseconds(), {0, 0}};
    if (remove & PM_REMOVE) sys.quitPosted = false;
    return TRUE;
  }
  return FALSE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  return Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM, LPARAM) {
  // WM_DESTROY is sent while destroyed is still false so Send reaches the procedure; the flag is
  // then set, and a later WM_CLOSE does nothing.
  if (message == WM_CLOSE && window && !window->destroyed) {
    Send(window, WM_DESTROY);
    window->destroyed = true;
    host().Call("DestroyWindow");
  }
  return 0;
}

void PostQuitMessage(int exitCode) {
  host().Call("PostQuitMessage");
  // A second call before WM_QUIT is removed only replaces the code.
  Sys().quitPosted = true;
  Sys().quitCode = exitCode;
}

HRESULT CoInitialize(void*) {
  host().Call("CoInitialize");
  return S_OK;
}

void CoUninitialize() { host().Call("CoUninitialize"); }

void SendFocusLossToGameWindow() {
  Window* w = Sys().game;
  // Shares focused and the loss count with PumpHostEvents, so a later host FocusLost for the same
  // loss posts nothing and is not counted again.
  if (w && !w->destroyed && w->focused) {
    w->focused = false;
    ++Sys().focusLosses;
    Send(w, WM_KILLFOCUS);
  }
}

unsigned GameWindowFocusLosses() { return Sys().focusLosses; }

void ResetWindowSystem() {
  // The game window is deleted before the state is cleared, so a handle the game still holds no
  // longer points to a window.
  delete Sys().game;
  Sys() = WindowSystem{};
}
