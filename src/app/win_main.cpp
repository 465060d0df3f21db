// Process entry. For now it only creates the game record; the window, the main
// loop and the shutdown come with the screens.
#include "app/game.h"

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  g_game = new Game;
  return 0;
}
