#include "support/byte_play.h"

#include <filesystem>
#include <vector>

#include "app/game.h"
#include "capture/screen_capture.h"
#include "platform/dinput.h"
#include "rules/board_layout.h"
#include "rules/move_rule.h"
#include "support/game_invariants.h"
#include "support/process_end.h"

namespace {

struct BrokenRun {
  std::string what;
};

POINT CentreOf(int cell) { return CellCentre(cell / 8, cell % 8); }

// The squares a man of the player to move could go to, by the game's rule.
std::vector<int> Targets(const Game& game, int from) {
  std::vector<int> cells;
  const int row = from / 8, col = from % 8;
  for (int rows : {1, 2}) {
    for (int side : {-1, 1}) {
      const int toRow = row + rows * ForwardStep(game.currentPlayer), toCol = col + rows * side;
      if (OnBoard(toRow, toCol) && ClassifyMove(game.board, game.currentPlayer, row, col, toRow, toCol) != MoveKind::None) {
        cells.push_back(toRow * 8 + toCol);
      }
    }
  }
  return cells;
}

// The men of the player to move that can move, in board order.
std::vector<int> MovableMen(const Game& game) {
  std::vector<int> cells;
  for (int cell = 0; cell < 64; ++cell) {
    const int code = game.board[cell / 8][cell % 8];
    if ((code == game.currentPlayer || code == game.currentPlayer + 2) && !Targets(game, cell).empty()) {
      cells.push_back(cell);
    }
  }
  return cells;
}

// A value names a spot on the screen. Besides any cell, the buttons of the
// menus and (only 255) Exit, it may name a man of the player to move that can
// move, or a square the selected man can go to: random clicks then make moves,
// and games get somewhere.
POINT Spot(const Game& game, int value) {
  constexpr POINT kButtons[] = {{400, 173}, {400, 282}, {400, 392}, {424, 528}, {400, 218}, {400, 318}};
  if (value == 255) return POINT{400, 503};
  if (value >= 224) return kButtons[(value - 224) % 6];
  std::vector<int> cells;
  if (value >= 128 && game.selectedPlayer != -1) cells = Targets(game, game.selectedRow * 8 + game.selectedCol);
  if (value >= 32 && cells.empty()) cells = MovableMen(game);
  if (cells.empty()) return CentreOf(value % 64);
  return CentreOf(cells[static_cast<size_t>(value) % cells.size()]);
}

class Player {
 public:
  Player(TestHost& host, const std::function<int()>& next, bool plainLevel, PlayCounts& counts)
      : host_(host), next_(next), plainLevel_(plainLevel), counts_(counts) {}

  void AfterFrame() {
    ++counts_.frames;
    const std::string broken = BrokenInvariant(*g_game, plainLevel_);
    if (!broken.empty()) throw BrokenRun{"after frame " + std::to_string(host_.presentedFrames) + ": " + broken};
    CountPlay();
    DeleteCaptures();
    // A long run would grow the trace without end; what the end of the process
    // needs of it (a display set-up that failed) never comes before a frame.
    host_.ClearTrace();
    if (clickPending_) {
      clickPending_ = false;
      host_.events.push_back(HostEvent::LeftButtonDown);
      ++counts_.clicks;
      return;
    }
    if (waitFrames_ > 0) {
      --waitFrames_;
      return;
    }
    if (!closing_) Act();
  }

 private:
  TestHost& host_;
  const std::function<int()>& next_;
  bool plainLevel_;
  PlayCounts& counts_;
  int waitFrames_ = 0;
  bool clickPending_ = false;
  bool closing_ = false;
  int capturesSeen_ = g_captureCount;
  int player_ = -1;
  int taken_ = 0;

  int Byte() {
    const int b = closing_ ? -1 : next_();
    if (b < 0 && !closing_) {
      closing_ = true;
      host_.events.push_back(HostEvent::CloseRequested);
    }
    return b < 0 ? 0 : b;
  }

  void MoveTo(POINT p) {
    host_.cursorX = p.x;
    host_.cursorY = p.y;
  }

  // The game stores the pointer at the end of a frame and a click acts on the
  // stored position: the pointer moves now and the button goes down after the
  // next frame.
  void Click(POINT p) {
    MoveTo(p);
    clickPending_ = true;
  }

  void Press(int key, int frames) {
    KeyState keys{};
    keys[static_cast<size_t>(key)] = 0x80;
    for (int i = 0; i < frames; ++i) host_.keyFrames.push_back(keys);
    counts_.keys += frames;
  }

  void Act() {
    const int op = Byte();
    if (closing_) return;
    switch (op % 16) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4: Click(Spot(*g_game, Byte())); break;
      case 5:
      case 6:
      case 7: MoveTo(Spot(*g_game, Byte())); break;
      case 8: Press(DIK_RETURN, 1); break;
      case 9: {
        // Escape now and then, else a click: a game needs time to get anywhere.
        const int b = Byte();
        if (b < 8) {
          Press(DIK_ESCAPE, 1);
        } else {
          Click(Spot(*g_game, b));
        }
        break;
      }
      case 10: {
        // Any code at all; F9 now and then.
        const int b = Byte();
        Press(b < 8 ? DIK_F9 : b, 1);
        break;
      }
      case 11: {
        const int b = Byte();
        constexpr int kHeld[] = {DIK_SPACE, DIK_RETURN, DIK_SPACE, DIK_RETURN};
        const int key = b % 32 == 0 ? DIK_F9 : b % 32 == 1 ? DIK_ESCAPE : kHeld[b % 4];
        Press(key, 1 + (b >> 5));
        break;
      }
      case 12: {
        // Now and then the focus goes, and comes back in the same pass: a
        // paused game draws no frame to act after. Otherwise a move.
        const int b = Byte();
        if (b % 8 != 0) {
          MoveTo(Spot(*g_game, b));
          break;
        }
        host_.events.push_back(HostEvent::FocusLost);
        if (b & 8) host_.events.push_back(HostEvent::LeftButtonDown);
        host_.events.push_back(HostEvent::FocusGained);
        ++counts_.focusChanges;
        break;
      }
      case 13: waitFrames_ = Byte() % 16; break;
      case 14: {
        const int x = Byte() * 800 / 256;
        Click(POINT{x, Byte() * 600 / 256});
        break;
      }
      default:
        if (Byte() == 255) {
          closing_ = true;
          host_.events.push_back(HostEvent::CloseRequested);
        }
        break;
    }
  }

  // Only a step passes the turn; a new game sets the counts back to 0.
  void CountPlay() {
    if (player_ != -1 && g_game->currentPlayer != player_) ++counts_.steps;
    player_ = g_game->currentPlayer;
    const int taken = g_game->blueCaptures + g_game->greenCaptures;
    if (taken > taken_) counts_.menTaken += taken - taken_;
    taken_ = taken;
  }

  void DeleteCaptures() {
    for (; capturesSeen_ < g_captureCount; ++capturesSeen_) {
      std::error_code ignored;
      std::filesystem::remove("GAME" + std::to_string(capturesSeen_) + ".bmp", ignored);
      ++counts_.captures;
    }
  }
};

}  // namespace

PlayOutcome PlayFromBytes(TestHost& host, const std::function<int()>& next, bool plainLevel, PlayCounts& counts) {
  const LiveObjects before = CountLiveObjects(host);
  Player player(host, next, plainLevel, counts);
  host.keepFrames = false;
  host.onPresent = [&](int) { player.AfterFrame(); };
  ++counts.runs;
  PlayOutcome outcome;
  bool endedAtOnce = false;
  try {
    outcome.status = WinMain(nullptr, nullptr, nullptr, 10);
  } catch (const ExitCalled& e) {
    outcome.status = e.status;
    outcome.exited = true;
    endedAtOnce = e.atOnce;
  } catch (const BrokenRun& e) {
    outcome.fault = e.what;
  }
  host.onPresent = nullptr;
  // A program that ended by itself has let go of everything; one that ended
  // at once leaves the rest to the end of the process.
  if (outcome.fault.empty() && !endedAtOnce && !(CountLiveObjects(host) == before)) {
    outcome.fault = "left alive at the end: " + Describe(CountLiveObjects(host)) + "; before: " + Describe(before);
  }
  EndScriptedProcess(host);
  if (outcome.fault.empty() && !(CountLiveObjects(host) == before)) {
    outcome.fault = "lost at the end: " + Describe(CountLiveObjects(host)) + "; before: " + Describe(before);
  }
  return outcome;
}
