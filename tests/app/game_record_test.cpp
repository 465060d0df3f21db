#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "app/game.h"
#include "support/test_host.h"

namespace {
TEST(GameRecord, NewGameHoldsTheValuesOfTheTable) {
  TestHost testHost;
  const Game game;
  EXPECT_TRUE(testHost.trace.empty()) << "construction makes no platform call";

  EXPECT_EQ(game.window, nullptr);
  EXPECT_EQ(game.directDraw, nullptr);
  EXPECT_EQ(game.frontBuffer, nullptr);
  EXPECT_EQ(game.backBuffer, nullptr);
  EXPECT_EQ(game.musicLoader, nullptr);
  EXPECT_EQ(game.performance, nullptr);
  EXPECT_EQ(game.musicSegment, nullptr);
  for (IDirectDrawSurface7* texture :
       {game.texStart, game.texExit, game.texHelpButton, game.texOptions, game.texBack, game.texMusic,
        game.texSound, game.texCheckBox, game.texBoard, game.texBackdrop, game.texHelpPage, game.texPointer,
        game.texPointerBlue, game.texPointerGreen, game.texEmblem, game.texBlueWins, game.texGreenWins,
        game.texPieces}) {
    EXPECT_EQ(texture, nullptr);
  }
  EXPECT_EQ(game.directInput, nullptr);
  EXPECT_EQ(game.keyboard, nullptr);

  EXPECT_EQ(game.blueLabelRect, (RECT{0, 0, 121, 36}));
  EXPECT_EQ(game.greenLabelRect, (RECT{0, 0, 135, 45}));
  EXPECT_EQ(game.pieceRects[0], (RECT{0, 0, 40, 40}));
  EXPECT_EQ(game.pieceRects[1], (RECT{40, 0, 80, 40}));
  EXPECT_EQ(game.pieceRects[2], (RECT{0, 40, 40, 80}));
  EXPECT_EQ(game.pieceRects[3], (RECT{40, 40, 80, 80}));

  EXPECT_EQ(game.selectedRow, -1);
  EXPECT_EQ(game.selectedCol, -1);
  EXPECT_EQ(game.selectedPlayer, -1);
  EXPECT_EQ(game.currentPlayer, PlayerBlue);
  EXPECT_EQ(game.paused, 0);
  EXPECT_EQ(game.state, StateMenu);
  EXPECT_EQ(game.clicked, 0);
  EXPECT_EQ(game.musicOn, 1);
  EXPECT_EQ(game.soundOn, 1);
  EXPECT_EQ(game.cursor, (POINT{0, 0}));
  EXPECT_EQ(game.clickSound.segment, nullptr);
  EXPECT_EQ(game.clickSound.audioPath, nullptr);
  EXPECT_EQ(game.clickSound.buffer3D, nullptr);
}

TEST(GameRecord, FieldsKeepTheirDocumentedOrderAndWidths) {
  const std::vector<size_t> offsets = {
      offsetof(Game, window),          offsetof(Game, directDraw),     offsetof(Game, frontBuffer),
      offsetof(Game, backBuffer),      offsetof(Game, musicLoader),    offsetof(Game, performance),
      offsetof(Game, musicSegment),    offsetof(Game, texStart),       offsetof(Game, texExit),
      offsetof(Game, texHelpButton),   offsetof(Game, texOptions),     offsetof(Game, texBack),
      offsetof(Game, texMusic),        offsetof(Game, texSound),       offsetof(Game, texCheckBox),
      offsetof(Game, texBoard),        offsetof(Game, texBackdrop),    offsetof(Game, texHelpPage),
      offsetof(Game, texPointer),      offsetof(Game, texPointerBlue), offsetof(Game, texPointerGreen),
      offsetof(Game, directInput),     offsetof(Game, keyboard),       offsetof(Game, texEmblem),
      offsetof(Game, texBlueWins),     offsetof(Game, texGreenWins),   offsetof(Game, texPieces),
      offsetof(Game, blueLabelRect),   offsetof(Game, greenLabelRect), offsetof(Game, blueCaptures),
      offsetof(Game, greenCaptures),   offsetof(Game, board),          offsetof(Game, pieceRects),
      offsetof(Game, selectedRow),     offsetof(Game, selectedCol),    offsetof(Game, selectedPlayer),
      offsetof(Game, currentPlayer),   offsetof(Game, paused),         offsetof(Game, state),
      offsetof(Game, returnState),     offsetof(Game, clicked),        offsetof(Game, musicOn),
      offsetof(Game, soundOn),         offsetof(Game, cursor),         offsetof(Game, menuPointer),
      offsetof(Game, bluePointer),     offsetof(Game, greenPointer),   offsetof(Game, clickSound),
  };
  for (size_t i = 1; i < offsets.size(); ++i) EXPECT_LT(offsets[i - 1], offsets[i]) << "field " << i;

  const Game game;
  EXPECT_EQ(sizeof game.board, 8 * 8 * 4u);
  EXPECT_EQ(sizeof game.blueCaptures, 4u);
  EXPECT_EQ(sizeof game.paused, 1u);
  EXPECT_EQ(sizeof game.clicked, 1u);
  EXPECT_EQ(sizeof game.musicOn, 1u);
  EXPECT_EQ(sizeof game.soundOn, 1u);
  EXPECT_EQ(sizeof game.menuPointer, 7 * 4u);
}

TEST(GameRecord, ConstantsHaveTheirValues) {
  EXPECT_EQ(StateMenu, 0);
  EXPECT_EQ(StateOptions, 1);
  EXPECT_EQ(StateHelp, 3);
  EXPECT_EQ(StateNewGame, 4);
  EXPECT_EQ(StatePlaying, 5);
  EXPECT_EQ(StateGameOver, 6);
  EXPECT_EQ(CellEmpty, 0);
  EXPECT_EQ(CellBlue, 1);
  EXPECT_EQ(CellGreen, 2);
  EXPECT_EQ(CellBlueSelected, 3);
  EXPECT_EQ(CellGreenSelected, 4);
  EXPECT_EQ(PlayerBlue, 1);
  EXPECT_EQ(PlayerGreen, 2);
}
}  // namespace
