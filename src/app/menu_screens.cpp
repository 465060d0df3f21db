// The screens of the menus: the main menu, the options and the help page.
#include "app/draw.h"
#include "app/screens.h"

namespace {
constexpr int kItemBack = 0;
constexpr int kItemMusic = 1;
constexpr int kItemSound = 2;
}  // namespace

void DrawMenuScreen(Game& game) {
  game.DrawMainMenu();
  DrawKeyed(game, game.texEmblem, 25, 98);
  DrawKeyed(game, game.texEmblem, 742, 98);
  // A second keyed blit of the whole backdrop would cover the buttons and
  // emblems (the backdrop has no colour key), so the menu makes none.
  FinishFrame(game);
}

void DrawOptionsScreen(Game& game) {
  DrawOpaque(game, game.texBackdrop, 0, 0);
  game.DrawOptionItem(kItemBack);
  game.DrawOptionItem(kItemMusic);
  game.DrawOptionItem(kItemSound);
  FinishFrame(game);
}

void DrawHelpScreen(Game& game) {
  DrawOpaque(game, game.texBackdrop, 0, 0);
  DrawKeyed(game, game.texHelpPage, 79, 30);
  game.DrawOptionItem(kItemBack);
  FinishFrame(game);
}
