// The Linux entry point: run the game on the SDL host.
#include "app/game.h"
#include "platform/sdl/sdl_host.h"

int main() {
  SdlHost sdl;
  SetHost(&sdl);
  return WinMain(nullptr, nullptr, nullptr, 10);
}
