// The items of the options and help screens: Back, Music and Sound. Unlike the
// menu buttons, an item reads the pointer itself and draws the pointer itself,
// so the pointer animates once per item drawn.
#include "app/draw.h"
#include "app/hover_box.h"

namespace {

enum class Action { Back, Music, Sound };

struct OptionItem {
  int number;
  IDirectDrawSurface7* Game::*texture;
  HoverBox box;
  Action action;
  BYTE Game::*checked;  // the switch the check box shows; null for none
  POINT checkBox;
};

constexpr OptionItem kItems[] = {
    {0, &Game::texBack, {362, 510, 486, 547}, Action::Back, nullptr, {0, 0}},
    {1, &Game::texMusic, {326, 200, 474, 237}, Action::Music, &Game::musicOn, {485, 202}},
    {2, &Game::texSound, {320, 300, 480, 336}, Action::Sound, &Game::soundOn, {485, 304}},
};

const OptionItem* FindItem(int number) {
  for (const OptionItem& item : kItems) {
    if (item.number == number) return &item;
  }
  return nullptr;
}

void Act(Game& game, Action action) {
  switch (action) {
    case Action::Back: game.state = game.returnState; break;
    case Action::Music:
      if (game.musicOn) {
        game.MusicOff();
      } else {
        game.MusicOn();
      }
      break;
    case Action::Sound: game.soundOn = !game.soundOn; break;
  }
}

}  // namespace

void Game::DrawOptionItem(int number) {
  const OptionItem* item = FindItem(number);
  if (!item) return;
  GetCursorPos(&cursor);
  const bool hovered = item->box.Contains(cursor);
  if (item->checked) {
    RECT box = this->*item->checked ? RECT{24, 0, 48, 24} : RECT{0, 0, 24, 24};
    DrawKeyed(*this, texCheckBox, item->checkBox.x, item->checkBox.y, &box);
  }
  RECT source = item->box.Source(hovered);
  DrawKeyed(*this, this->*item->texture, item->box.left, item->box.top, &source);
  DrawAnimation(menuPointer, cursor.x, cursor.y);
  if (clicked && hovered) {
    // The click sounds before the switch changes: switching sound off clicks,
    // switching it on is silent.
    if (soundOn) PlayClickSound(clickSound);
    clicked = 0;
    Act(*this, item->action);
  }
}
