// Where a run reads its data and writes its captures, worked out from the
// environment and the paths of the process, which come in as values so that
// every choice can be tried without the real process.
//
// The data folder: TARNELLO_DATA when set; else the working directory when it
// holds Level/Level.dat (a game started in its data, the old way); else the
// installed data, found from the executable's own folder.
// The capture folder: TARNELLO_CAPTURES when set; else the working directory
// when the game runs in its data the old way; else the user's pictures folder
// (XDG_PICTURES_DIR of user-dirs.dirs, or ~/Pictures) with Tarnello/ below it.
#pragma once

#include <string>

#include "platform/path_map.h"

struct FolderInputs {
  std::string dataVariable;      // TARNELLO_DATA; empty when unset
  std::string capturesVariable;  // TARNELLO_CAPTURES; empty when unset
  std::string home;              // the user's home folder
  std::string configHome;        // XDG_CONFIG_HOME; empty when unset
  std::string workingDir;        // absolute
  std::string executable;        // the running program, absolute; empty when unknown
};

// The inputs of this process: its environment, working directory and
// /proc/self/exe.
FolderInputs FolderInputsOfThisProcess();

// The folders, absolute, or empty for the working directory: the old way, and
// also where an executable or a home folder that cannot be found leaves no
// better choice.
GameFolders ResolveFolders(const FolderInputs& in);

// The installed data, relative to the executable's folder.
const char* InstalledDataFromExecutable();

// The one line the game prints at start-up, naming both folders.
std::string FoldersLine(const GameFolders& folders, const std::string& workingDir);
