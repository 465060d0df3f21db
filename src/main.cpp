// The Linux entry point: answer --help and --version, choose the data and
// capture folders, say which they are, and run the game on the SDL host. Any
// other argument is ignored, as the game has no options.
#include <cstdio>
#include <cstring>

#include "app/game.h"
#include "platform/folders.h"
#include "platform/sdl/sdl_host.h"

namespace {

constexpr char kHelp[] =
    "Usage: tarnello [--help] [--version]\n"
    "Draughts for two players at one mouse, full screen.\n"
    "\n"
    "Keys: Enter starts a game from the menu, Escape returns to the menu,\n"
    "F9 saves a picture of the screen.\n"
    "\n"
    "Environment:\n"
    "  TARNELLO_DATA      folder of the game's data (Tex/, Level/, Sound/)\n"
    "  TARNELLO_CAPTURES  folder for F9 pictures (default: Tarnello/ in the\n"
    "                     pictures folder; the working directory when the game\n"
    "                     is started in its data folder)\n"
    "The folders in use are printed on stderr at start-up.\n";

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("tarnello " TARNELLO_VERSION);
      return 0;
    }
  }

  const FolderInputs inputs = FolderInputsOfThisProcess();
  const GameFolders folders = ResolveFolders(inputs);
  UseFolders(folders);
  std::fprintf(stderr, "%s\n", FoldersLine(folders, inputs.workingDir).c_str());

  SdlHost sdl;
  SetHost(&sdl);
  return WinMain(nullptr, nullptr, nullptr, 10);
}
