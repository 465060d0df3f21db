// Shared between the SDL host's files: whether a real video display is up.
#pragma once

struct SDL_Window;

bool SdlVideoAvailable();
SDL_Window* SdlGameWindow();
