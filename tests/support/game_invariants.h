// What must hold of the game between frames whatever the player does, and what
// the platform layer has alive: the checks of the monkey run, the fault sweep
// and the fuzz targets.
#pragma once

#include <string>

#include "app/game.h"

class TestHost;

// Empty when all hold, else the first that does not: `state` is one of the six
// screens, both capture counts lie within 0..12, the player to move is Blue or
// Green, and a selection lies on the board. From a level of plain men
// (`plainLevel`), at most one man is selected, and only one of the player to
// move.
std::string BrokenInvariant(const Game& game, bool plainLevel);

// The objects of the platform layer alive now, of every kind it counts.
struct LiveObjects {
  int interfaces = 0;
  int gdiObjects = 0;
  int deviceContexts = 0;
  int globalBlocks = 0;
  int sounds = 0;
  bool operator==(const LiveObjects&) const = default;
};

LiveObjects CountLiveObjects(const TestHost& host);
std::string Describe(const LiveObjects& live);
