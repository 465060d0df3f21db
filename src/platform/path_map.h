// The game names its files with backslashes ("Tex\Menu\Start.Tex"). This is the
// one place that turns such a name into a path of this machine: a file the
// game reads lies under the data folder, a file it writes (a capture) under the
// capture folder. The game never knows which folders they are.
#pragma once

#include <string>

// An empty folder is the working directory, which both are until the program
// chooses others (folders.h works them out).
struct GameFolders {
  std::string data;
  std::string captures;
  bool operator==(const GameFolders&) const = default;
};

void UseFolders(const GameFolders& folders);
const GameFolders& FoldersInUse();

// A file the game reads.
std::string MapPath(const char* gamePath);
std::string MapPath(const wchar_t* gamePath);
// A file the game writes.
std::string MapWritePath(const char* gamePath);
