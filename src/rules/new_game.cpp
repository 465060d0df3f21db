// A new game: the start position from the level file, no captures, no
// selection. The player to move carries over from the previous game.
#include "app/game.h"

void Game::NewGame() {
  LoadLevel();
  blueCaptures = 0;
  greenCaptures = 0;
  selectedPlayer = -1;
  selectedRow = -1;
  selectedCol = -1;
}
