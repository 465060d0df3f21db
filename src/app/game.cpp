#include "app/game.h"

Game* g_game = nullptr;

// Every field starts at its value in the declaration; nothing is acquired here.
Game::Game() = default;
