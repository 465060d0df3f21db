// The level file reader followed by play. The input is written as
// Level\Level.dat and a new game reads it; then the game is played through its
// frames: first a click for each byte after the input's eighth line (a cell's
// centre, or a pixel on a cell's edge), then a scripted player that makes the
// first move it finds, a capture if it can, until the game ends. The game's
// invariants must hold after every frame.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/game.h"
#include "quiet_host.h"
#include "rules/board_layout.h"
#include "rules/move_rule.h"
#include "scratch_data.h"
#include "support/game_invariants.h"

namespace {

// Ends a game that the scripted player cannot: a generous bound on its moves.
constexpr int kMaxPlayerMoves = 200;

QuietHost* g_host = nullptr;

// The fault with the board as it stands, for the report.
[[noreturn]] void Fault(const Game& game, const std::string& what) {
  std::string text = what + "; player to move " + std::to_string(game.currentPlayer) + ", board:";
  for (const auto& row : game.board) {
    text += "\n ";
    for (int cell : row) text += " " + std::to_string(cell);
  }
  FuzzFault("fuzz_level", text.c_str());
}

void Check(const Game& game) {
  const std::string broken = BrokenInvariant(game, false);
  if (!broken.empty()) Fault(game, broken);
}

// The game stores the pointer at the end of a frame and a click acts on the
// stored position: the pointer moves in one frame and clicks in the next.
void ClickAt(Game& game, int x, int y) {
  g_host->cursorX = x;
  g_host->cursorY = y;
  game.UpdateFrame();
  Check(game);
  if (game.state != StatePlaying) return;
  game.clicked = 1;
  game.UpdateFrame();
  Check(game);
}

void ClickCell(Game& game, int row, int col) { ClickAt(game, CellCentre(row, col).x, CellCentre(row, col).y); }

// A byte names a cell's centre (below 128) or a pixel on a cell's edge: the
// line before it, which belongs to no cell, or its last pixel.
void ClickByte(Game& game, std::uint8_t b) {
  if (b < 128) {
    ClickCell(game, (b >> 3) & 7, b & 7);
    return;
  }
  const int edge = (b & 64) ? 0 : BoardCellSize - 1;
  const POINT corner = CellTopLeft((b >> 3) & 7, b & 7);
  ClickAt(game, corner.x + edge, corner.y + edge);
}

// The first move of the player to move, in board order, captures first. A
// selected man moves too: a click on it selects it anew.
bool FindMove(const Game& game, int* from, int* to) {
  const int me = game.currentPlayer;
  for (int kind : {2, 1}) {
    for (int row = 0; row < BoardSize; ++row) {
      for (int col = 0; col < BoardSize; ++col) {
        if (game.board[row][col] != me && game.board[row][col] != me + 2) continue;
        for (int side : {1, -1}) {
          const int toRow = row + kind * ForwardStep(me);
          const int toCol = col + kind * side;
          if (!OnBoard(toRow, toCol)) continue;
          const MoveKind move = ClassifyMove(game.board, me, row, col, toRow, toCol);
          if (move == (kind == 2 ? MoveKind::Capture : MoveKind::Step)) {
            *from = row * 8 + col;
            *to = toRow * 8 + toCol;
            return true;
          }
        }
      }
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  EnterScratchData(argc, argv);
  static QuietHost host;
  g_host = &host;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteScratchFile("Level/Level.dat", data, size);
  Game game;
  game.state = StateNewGame;
  try {
    game.UpdateFrame();
  } catch (const ExitCalled&) {
    FuzzFault("fuzz_level", "a level file that exists was refused");
  }
  if (game.state != StatePlaying) FuzzFault("fuzz_level", "a new game did not start");
  Check(game);
  // The first frame of play finds out whether the game is over before it began.
  game.UpdateFrame();
  Check(game);

  std::size_t lines = 0, at = 0;
  for (; at < size && lines < 8; ++at) lines += data[at] == '\n';
  for (; at < size && game.state == StatePlaying; ++at) ClickByte(game, data[at]);

  for (int moves = 0; moves < kMaxPlayerMoves && game.state == StatePlaying; ++moves) {
    int from = 0, to = 0;
    if (!FindMove(game, &from, &to)) {
      // Nothing can move: the game must already be over.
      Fault(game, "the player to move cannot move, yet the game goes on");
    }
    const int before = game.blueCaptures + game.greenCaptures;
    const int player = game.currentPlayer;
    ClickCell(game, from / 8, from % 8);
    ClickCell(game, to / 8, to % 8);
    const bool moved = game.board[to / 8][to % 8] == player && game.board[from / 8][from % 8] == CellEmpty;
    if (!moved) {
      Fault(game, "the move from " + std::to_string(from) + " to " + std::to_string(to) + " was not made");
    }
    if (game.blueCaptures + game.greenCaptures != before && game.currentPlayer != player) {
      Fault(game, "a capture passed the turn");
    }
  }
  return 0;
}
