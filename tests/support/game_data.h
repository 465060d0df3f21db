// The working directory of a scripted game: the game's pictures and sounds,
// and a level file of the test's own, in a scratch folder.
#pragma once

#include <string>

#include "support/working_dir.h"

// The eighteen pictures and the two sounds the game loads.
void WriteGameData(const ScratchDir& dir);

// "Level\Level.dat" from eight rows of eight cell codes.
void WriteLevel(const ScratchDir& dir, const std::string& rows);

// The usual start: Blue's twelve men on rows 0 to 2, Green's on rows 5 to 7,
// all on the squares where row + column is odd.
extern const char kStartLevel[];
