// The one way an audio set-up fails: the user is told, then the performance is
// closed down and the loader and the performance are let go. The program ends
// after it, so nothing else is released here.
#pragma once

#include "app/game.h"

HRESULT FailAudioSetUp(Game& game, HRESULT result, const char* text, const char* caption);
