#include "support/game_data.h"

#include <filesystem>

namespace fs = std::filesystem;

const char kStartLevel[] =
    "0 1 0 1 0 1 0 1\n"
    "1 0 1 0 1 0 1 0\n"
    "0 1 0 1 0 1 0 1\n"
    "0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0\n"
    "2 0 2 0 2 0 2 0\n"
    "0 2 0 2 0 2 0 2\n"
    "2 0 2 0 2 0 2 0\n";

// Links to the game's own pictures and sounds, one per file, so that a test
// that removes one removes only its link.
void WriteGameData(const ScratchDir& dir) {
  const fs::path data = TARNELLO_DATA_DIR;
  for (const char* folder : {"Tex", "Sound"}) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data / folder)) {
      const fs::path target = dir.path() / fs::relative(entry.path(), data);
      if (entry.is_directory()) continue;
      fs::create_directories(target.parent_path());
      fs::create_symlink(entry.path(), target);
    }
  }
}

void WriteLevel(const ScratchDir& dir, const std::string& rows) { dir.Write("Level/Level.dat", rows); }
