/*
 * Shows the message, releases the given game if any, then exits with -1.
 */
#include "app/fatal_exit.h"

#include "app/game.h"

void BoxThenReleaseThenExit(const char* text, const char* caption, Game* game) {
  MessageBoxA(nullptr, text, caption, MB_OK);
  if (game) game->ReleaseAll();
  ExitProcess(static_cast<UINT>(-1));
}
