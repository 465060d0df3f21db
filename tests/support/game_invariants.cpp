/*
 * BrokenInvariant runs its checks in a fixed order and returns the first failure as text for a
 * fault message. CountLiveObjects snapshots the platform layer's counters and the host's sound
 * count, so a snapshot taken before a run can be compared with one taken after. Describe puts a
 * snapshot into words.
 */
#include "support/game_invariants.h"

#include "platform/gdi_objects.h"
#include "platform/global_memory.h"
#include "platform/unknown.h"
#include "rules/move_rule.h"
#include "support/test_host.h"

std::string BrokenInvariant(const Game& game, bool plainLevel) {
  switch (game.state) {
    case StateMenu:
    case StateOptions:
    case StateHelp:
    case StateNewGame:
    case StatePlaying:
    case StateGameOver: break;
    // Any other value is reported together with its number.
    default: return "state " + std::to_string(game.state) + " is no screen";
  }
  if (game.blueCaptures < 0 || game.blueCaptures > 12 || game.greenCaptures < 0 || game.greenCaptures > 12) {
    return "capture counts " + std::to_string(game.blueCaptures) + " and " + std::to_string(game.greenCaptures);
  }
  if (game.currentPlayer != PlayerBlue && game.currentPlayer != PlayerGreen) {
    return "player to move " + std::to_string(game.currentPlayer);
  }
  if (game.selectedPlayer != -1 && !OnBoard(game.selectedRow, game.selectedCol)) {
    return "selection off the board at " + std::to_string(game.selectedRow) + ", " + std::to_string(game.selectedCol);
  }
  // The selection checks below apply only to levels of plain men.
  if (!plainLevel) return {};
  int selected = 0;
  for (int row = 0; row < BoardSize; ++row) {
    for (int col = 0; col < BoardSize; ++col) {
      const int cell = game.board[row][col];
      if (cell != CellBlueSelected && cell != CellGreenSelected) continue;
      if (++selected > 1) return "a second selected man at " + std::to_string(row) + ", " + std::to_string(col);
      // A selected code minus 2 is its owner's player code, and that owner must be the player to
      // move.
      if (cell - 2 != game.currentPlayer) {
        return "the selected man at " + std::to_string(row) + ", " + std::to_string(col) +
               " is not of the player to move";
      }
    }
  }
  return {};
}

LiveObjects CountLiveObjects(const TestHost& host) {
  // Called first so the stock bitmap is present in every count; otherwise its first use partway
  // through a run would show up as one extra GDI object.
  StockBitmap();  // made on first use and kept: counted from the start
  return LiveObjects{Unknown::LiveTotal(), LiveGdiObjects(), LiveDeviceContexts(), LiveGlobalBlocks(),
                     host.liveSounds};
}

std::string Describe(const LiveObjects& live) {
  return std::to_string(live.interfaces) + " interface objects, " + std::to_string(live.gdiObjects) +
         " GDI objects, " + std::to_string(live.deviceContexts) + " device contexts, " +
         std::to_string(live.globalBlocks) + " global blocks, " + std::to_string(live.sounds) + " sounds";
}
