// The six screens of UpdateFrame, one function each, and the steps that close
// the frame of most of them.
#pragma once

#include "app/game.h"

void DrawMenuScreen(Game& game);
void DrawOptionsScreen(Game& game);
void DrawHelpScreen(Game& game);
void DrawNewGameScreen(Game& game);
void DrawPlayingScreen(Game& game);
void DrawGameOverScreen(Game& game);

// Read the pointer, draw the menu pointer, flip, and drop a click nothing took.
void FinishFrame(Game& game);
