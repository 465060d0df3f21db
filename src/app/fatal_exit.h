// The end of a fatal set-up failure, in its fixed order: the message box (which
// takes the focus), then ReleaseAll of the game's display, texture and audio
// objects when a game is given, then the end of the process at once with -1.
#pragma once

class Game;

[[noreturn]] void BoxThenReleaseThenExit(const char* text, const char* caption, Game* game);
