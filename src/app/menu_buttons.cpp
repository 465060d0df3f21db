// The main menu: the backdrop and the four buttons Start, Options, Help, Exit.
// A button tests the pointer position stored by the previous frame.
#include "app/draw.h"
#include "app/hover_box.h"

namespace {

enum class Action { NewGame, Options, Help, Exit };

struct MenuButton {
  int number;
  IDirectDrawSurface7* Game::*texture;
  HoverBox box;
  Action action;
};

constexpr MenuButton kButtons[] = {
    {0, &Game::texStart, {296, 155, 505, 192}, Action::NewGame},
    {1, &Game::texOptions, {283, 265, 518, 300}, Action::Options},
    {3, &Game::texHelpButton, {345, 375, 455, 410}, Action::Help},
    {4, &Game::texExit, {304, 485, 496, 521}, Action::Exit},
};

const MenuButton* FindButton(int number) {
  for (const MenuButton& b : kButtons) {
    if (b.number == number) return &b;
  }
  return nullptr;
}

// Exit ends the process from inside the frame: nothing more of it is drawn.
[[noreturn]] void ExitGame(Game& game) {
  game.ReleaseAll();
  game.ReleaseKeyboard();
  ExitProgram(1);
}

void Act(Game& game, Action action) {
  switch (action) {
    case Action::NewGame: game.state = StateNewGame; break;
    case Action::Options:
      game.returnState = game.state;
      game.state = StateOptions;
      break;
    case Action::Help:
      game.returnState = game.state;
      game.state = StateHelp;
      break;
    case Action::Exit: ExitGame(game);
  }
}

}  // namespace

void Game::DrawMainMenu() {
  DrawOpaque(*this, texBackdrop, 0, 0);
  for (int button : {0, 3, 1, 4}) DrawMenuButton(button);
}

void Game::DrawMenuButton(int number) {
  const MenuButton* button = FindButton(number);
  if (!button) return;
  const bool hovered = button->box.Contains(cursor);
  RECT source = button->box.Source(hovered);
  DrawKeyed(*this, this->*button->texture, button->box.left, button->box.top, &source);
  if (clicked && hovered) {
    if (soundOn) PlayClickSound(clickSound);
    clicked = 0;
    Act(*this, button->action);
  }
}
