// Process entry: COM, the hidden system pointer, the window class, the one game
// record and its full-screen window, the keyboard and everything else, the main
// loop, and the shutdown. The program always opens on the main menu.
#include "app/exit_status.h"
#include "app/game.h"
#include "app/main_loop.h"
#include "platform/window.h"

namespace {
constexpr LPCSTR kClassName = "DirectX App";
constexpr LPCSTR kTitle = "Tarnello";
}  // namespace

// None of the arguments is used: the module handle comes from GetModuleHandleA
// and the window is shown with SW_SHOWDEFAULT. A failed keyboard, music or
// click-sound set-up ends quietly, with its own status.
int WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  CoInitialize(nullptr);
  ShowCursor(FALSE);
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(WNDCLASSEXA);
  windowClass.style = CS_CLASSDC;
  windowClass.lpfnWndProc = WndProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  RegisterClassExA(&windowClass);

  // The window procedure reaches the game through g_game from the first
  // message on, which comes while the window is being created.
  g_game = new Game;
  Game& game = *g_game;
  game.window = CreateWindowExA(0, kClassName, kTitle, WS_POPUP | WS_VISIBLE, 0, 0,
                                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                GetDesktopWindow(), nullptr, instance, nullptr);

  int status = kExitSetUpFailed;
  if (SUCCEEDED(game.InitKeyboard())) {
    if (FAILED(game.InitGame())) {
      game.ReleaseKeyboard();
    } else {
      ShowWindow(game.window, SW_SHOWDEFAULT);
      UpdateWindow(game.window);
      status = RunMainLoop(game);
      game.ReleaseAll();
      game.ReleaseKeyboard();
    }
  }
  CoUninitialize();
  UnregisterClassA(kClassName, instance);
  return status;
}
