// Whole games through WinMain: starting, moving, the turn labels, the end of
// the game and the result screen.
#include <gtest/gtest.h>

#include <vector>

#include "rules/board_layout.h"
#include "support/frame_checks.h"
#include "support/game_run.h"

namespace {

struct Cell {
  int row, col;
};
struct Move {
  Cell from, to;
};

void Play(GameRun& run, const std::vector<Move>& moves) {
  for (const Move& m : moves) run.ClickCell(m.from.row, m.from.col).ClickCell(m.to.row, m.to.col);
}

bool ShowsMan(GameRun& run, Cell cell, int code) {
  Game& g = run.game();
  return Mismatches(run.frame(), g, g.texPieces, g.pieceRects[code - 1], ManTopLeft(cell.row, cell.col).x,
                    ManTopLeft(cell.row, cell.col).y) == 0;
}

bool ShowsTurnLabel(GameRun& run, int player) {
  Game& g = run.game();
  return player == PlayerBlue ? Mismatches(run.frame(), g, g.texBlueWins, g.blueLabelRect, 0, 5) == 0
                              : Mismatches(run.frame(), g, g.texGreenWins, g.greenLabelRect, 665, 550) == 0;
}

// The pointer of the player to move, at the stored cursor, in its current frame.
bool ShowsPointer(GameRun& run, const AnimSprite& sprite, IDirectDrawSurface7* texture) {
  Game& g = run.game();
  const int left = sprite.frame * sprite.frameWidth;
  const RECT source{left, 0, left + sprite.frameWidth, sprite.frameHeight};
  const POINT at = g.cursor;
  g.cursor = POINT{-100, -100};  // so the check does not skip the pointer itself
  const bool shown = Mismatches(run.frame(), g, texture, source, at.x, at.y) == 0;
  g.cursor = at;
  return shown;
}

// Every square where a man could stand shows the bare board picture, except
// those under `banner` (empty when there is none).
bool ShowsNoMen(GameRun& run, RECT banner) {
  Game& g = run.game();
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const int x = ManTopLeft(r, c).x, y = ManTopLeft(r, c).y;
      const bool underBanner = x < banner.right && banner.left < x + 40 && y < banner.bottom && banner.top < y + 40;
      if (underBanner) continue;
      if (Mismatches(run.frame(), g, g.texBoard, RECT{x - BoardPictureLeft, y - BoardPictureTop, x - BoardPictureLeft + 40, y - BoardPictureTop + 40}, x, y) != 0) return false;
    }
  }
  return true;
}

// Starting a game: the menu frame of the command, one new-game frame, then play.
TEST(Play, StartsByClickOrEnterThroughOneNewGameFrame) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Enter" : "Start");
    GameRun run;
    if (byKey) {
      run.Press(kKeyEnter);
    } else {
      run.Click(400, 170).Then([&run] { EXPECT_EQ(run.game().state, StateNewGame); }).Wait(0);
    }
    run.Then([&run] {
      Game& g = run.game();
      EXPECT_EQ(g.state, StateNewGame) << "the new-game frame is drawn";
      EXPECT_EQ(g.board[0][1], CellBlue);
      EXPECT_EQ(g.board[7][0], CellGreen);
    });
    run.Then([&run] {
      Game& g = run.game();
      EXPECT_EQ(g.state, StatePlaying);
      EXPECT_TRUE(ShowsMan(run, {0, 1}, CellBlue));
      EXPECT_TRUE(ShowsMan(run, {7, 0}, CellGreen));
      EXPECT_TRUE(ShowsTurnLabel(run, PlayerBlue));
      EXPECT_FALSE(ShowsTurnLabel(run, PlayerGreen));
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.host.effectPlays.size(), byKey ? 0u : 1u);
  }
}

// The men are drawn before the click is handled: a selection shows from the
// next frame, while the label and pointer follow the move at once.
TEST(Play, SelectionAndMoveShowFromTheNextFrame) {
  GameRun run;
  run.Press(kKeyEnter).Wait(1);
  run.ClickCell(2, 1).Then([&run] {
    Game& g = run.game();
    EXPECT_EQ(g.board[2][1], CellBlueSelected);
    EXPECT_EQ(g.clicked, 0) << "the selecting click is not also a move";
    EXPECT_TRUE(ShowsMan(run, {2, 1}, CellBlue));
  });
  run.Then([&run] { EXPECT_TRUE(ShowsMan(run, {2, 1}, CellBlueSelected)); });
  run.ClickCell(3, 2).Then([&run] {
    Game& g = run.game();
    EXPECT_EQ(g.board[3][2], CellBlue);
    EXPECT_EQ(g.currentPlayer, PlayerGreen);
    EXPECT_TRUE(ShowsMan(run, {2, 1}, CellBlueSelected)) << "the men as they stood";
    EXPECT_TRUE(ShowsTurnLabel(run, PlayerGreen));
    EXPECT_FALSE(ShowsTurnLabel(run, PlayerBlue));
    EXPECT_TRUE(ShowsPointer(run, g.greenPointer, g.texPointerGreen));
  });
  run.Then([&run] {
    EXPECT_TRUE(ShowsMan(run, {3, 2}, CellBlue));
    EXPECT_FALSE(ShowsMan(run, {2, 1}, CellBlueSelected));
  });
  EXPECT_EQ(run.Run(), 0);
}

const char kBlueWinsLevel[] =
    "0 1 0 0 0 1 0 0\n"
    "1 0 2 0 1 0 2 0\n"
    "0 2 0 2 0 0 0 0\n"
    "0 0 0 0 2 0 2 0\n"
    "0 2 0 2 0 0 0 0\n"
    "0 0 0 0 2 0 2 0\n"
    "0 2 0 0 0 2 0 0\n"
    "0 0 0 0 0 0 0 0\n";

// Blue's men jump twelve Green men in four runs of three; the capturing player
// keeps the turn.
std::vector<Move> BlueCaptures() {
  const Cell runs[4][4] = {{{0, 5}, {2, 7}, {4, 5}, {6, 3}},
                           {{1, 0}, {3, 2}, {5, 0}, {7, 2}},
                           {{1, 4}, {3, 2}, {5, 4}, {7, 6}},
                           {{0, 1}, {2, 3}, {4, 5}, {6, 7}}};
  std::vector<Move> moves;
  for (const auto& r : runs) {
    for (int i = 0; i < 3; ++i) moves.push_back({r[i], r[i + 1]});
  }
  return moves;
}

// The same position upside down with the colours swapped, and one Blue man
// out of the way that steps first to hand Green the turn.
const char kGreenWinsLevel[] =
    "0 1 0 0 0 0 0 0\n"
    "0 1 0 0 0 1 0 0\n"
    "0 0 0 0 1 0 1 0\n"
    "0 1 0 1 0 0 0 0\n"
    "0 0 0 0 1 0 1 0\n"
    "0 1 0 1 0 0 0 0\n"
    "2 0 1 0 2 0 1 0\n"
    "0 2 0 0 0 2 0 0\n";

std::vector<Move> GreenCaptures() {
  std::vector<Move> moves{{{0, 1}, {1, 0}}};
  for (const Move& m : BlueCaptures()) moves.push_back({{7 - m.from.row, m.from.col}, {7 - m.to.row, m.to.col}});
  return moves;
}

// One capture each, then Green steps away and Blue, without men, is blocked.
const char kBlockedLevel[] =
    "0 1 0 0 0 0 0 0\n"
    "0 0 2 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 2 0 0\n"
    "0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0\n";

struct WholeGame {
  const char* name;
  const char* level;
  std::vector<Move> moves;
  int blueCaptures, greenCaptures;
  int winner;  // 0: nobody
};

void PrintTo(const WholeGame& game, std::ostream* out) { *out << game.name; }

class WholeGames : public testing::TestWithParam<WholeGame> {};

TEST_P(WholeGames, EndOnTheResultScreenAndReturnToTheMenu) {
  const WholeGame& game = GetParam();
  GameRun run(game.level);
  run.Press(kKeyEnter).Wait(1);
  // Each move's player has its label in the frames before the move.
  for (const Move& m : game.moves) {
    run.Then([&run] {
      Game& g = run.game();
      EXPECT_EQ(g.state, StatePlaying);
      EXPECT_TRUE(ShowsTurnLabel(run, g.currentPlayer));
    });
    Play(run, {m});
  }
  // The last move's frame: it still shows the men as they stood, the label of
  // the player now to move (the capturer keeps the turn), and has already
  // switched to the result.
  const Move last = game.moves.back();
  run.Then([&run, last, game] {
    Game& g = run.game();
    EXPECT_EQ(g.state, StateGameOver);
    EXPECT_EQ(g.blueCaptures, game.blueCaptures);
    EXPECT_EQ(g.greenCaptures, game.greenCaptures);
    const int mover = g.board[last.to.row][last.to.col];
    EXPECT_TRUE(ShowsMan(run, last.from, mover + 2));
    EXPECT_TRUE(ShowsTurnLabel(run, g.currentPlayer));
  });
  run.Then([&run, game] {
    Game& g = run.game();
    RECT banner{0, 0, 0, 0};
    IDirectDrawSurface7* blue = g.texBlueWins;
    IDirectDrawSurface7* green = g.texGreenWins;
    if (game.winner == PlayerBlue) {
      banner = RECT{203, 284, 203 + blue->Width(), 284 + blue->Height()};
      EXPECT_EQ(Mismatches(run.frame(), g, blue, 203, 284), 0);
      EXPECT_NE(Mismatches(run.frame(), g, green, 197, 278), 0);
    } else if (game.winner == PlayerGreen) {
      banner = RECT{197, 278, 197 + green->Width(), 278 + green->Height()};
      EXPECT_EQ(Mismatches(run.frame(), g, green, 197, 278), 0);
      EXPECT_NE(Mismatches(run.frame(), g, blue, 203, 284), 0);
    } else {
      EXPECT_NE(Mismatches(run.frame(), g, blue, 203, 284), 0);
      EXPECT_NE(Mismatches(run.frame(), g, green, 197, 278), 0);
    }
    EXPECT_TRUE(ShowsNoMen(run, banner));
    EXPECT_FALSE(ShowsTurnLabel(run, PlayerBlue));
    EXPECT_FALSE(ShowsTurnLabel(run, PlayerGreen));
  });
  run.Click(30, 580).Then([&run] { EXPECT_EQ(run.game().state, StateMenu); });
  run.Then([&run] {
    Game& g = run.game();
    EXPECT_EQ(Mismatches(run.frame(), g, g.texEmblem, 25, 98), 0);
  });
  EXPECT_EQ(run.Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(Play, WholeGames,
                         testing::Values(WholeGame{"BlueTakesTwelve", kBlueWinsLevel, BlueCaptures(), 12, 0, PlayerBlue},
                                         WholeGame{"GreenTakesTwelve", kGreenWinsLevel, GreenCaptures(), 0, 12,
                                                   PlayerGreen},
                                         WholeGame{"BlockedWithEqualCounts",
                                                   kBlockedLevel,
                                                   {{{0, 1}, {2, 3}}, {{2, 3}, {3, 4}}, {{4, 5}, {2, 3}}, {{2, 3}, {1, 2}}},
                                                   1,
                                                   1,
                                                   0}),
                         [](const testing::TestParamInfo<WholeGame>& info) { return info.param.name; });

}  // namespace
