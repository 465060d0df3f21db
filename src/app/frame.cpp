// One frame: clear, draw the screen that `state` names (which also acts on the
// latched click and may move to another screen), and flip.
#include "app/draw.h"
#include "app/screens.h"

void Game::UpdateFrame() {
  ClearBackBuffer(0);
  switch (state) {
    case StateMenu: DrawMenuScreen(*this); break;
    case StateOptions: DrawOptionsScreen(*this); break;
    case StateHelp: DrawHelpScreen(*this); break;
    case StateNewGame: DrawNewGameScreen(*this); break;
    case StatePlaying: DrawPlayingScreen(*this); break;
    case StateGameOver: DrawGameOverScreen(*this); break;
    default: break;
  }
}

void FinishFrame(Game& game) {
  GetCursorPos(&game.cursor);
  game.DrawAnimation(game.menuPointer, game.cursor.x, game.cursor.y);
  ShowFrame(game);
  game.clicked = 0;
}
