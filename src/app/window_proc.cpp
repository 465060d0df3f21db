// The window procedure: a left-button press latches a click, a loss of the
// focus pauses the game and releases the display, textures and audio, a regain
// acquires them anew, and the window's destruction ends the main loop.
#include "app/exit_status.h"
#include "app/game.h"
#include "platform/window.h"

LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Game* game = g_game;
  if (!game) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_KILLFOCUS:
      game->paused = 1;
      game->ReleaseAll();
      break;
    case WM_SETFOCUS:
      // The first focus, during the window's creation, finds the game running.
      if (game->paused) {
        game->paused = 0;
        SetFocus(game->window);
        if (FAILED(game->InitGame())) PostQuitMessage(kExitSetUpFailed);
      }
      break;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_LBUTTONDOWN: game->clicked = 1; break;
    default: break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
