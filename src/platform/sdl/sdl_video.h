// Shared between the SDL host's files: whether a real video display is up, the
// game window, and the start of the key-press latch.
#pragma once

struct SDL_Window;

bool SdlVideoAvailable();
SDL_Window* SdlGameWindow();
// Starts latching key presses between two keyboard snapshots; called when
// SDL's events start.
void SdlWatchKeyPresses();
