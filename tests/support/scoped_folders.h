// Runs a test with other data and capture folders and puts back the ones in use
// before.
#pragma once

#include "platform/path_map.h"

class ScopedFolders {
 public:
  explicit ScopedFolders(const GameFolders& folders) : previous_(FoldersInUse()) { UseFolders(folders); }
  ~ScopedFolders() { UseFolders(previous_); }
  ScopedFolders(const ScopedFolders&) = delete;
  ScopedFolders& operator=(const ScopedFolders&) = delete;

 private:
  GameFolders previous_;
};
