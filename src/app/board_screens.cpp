// The screens on the board: the one-frame new-game step, play, and the result.
#include "app/draw.h"
#include "app/screens.h"
#include "rules/board_layout.h"

namespace {
void DrawBoard(Game& game) {
  DrawOpaque(game, game.texBackdrop, 0, 0);
  DrawOpaque(game, game.texBoard, BoardPictureLeft, BoardPictureTop);
}
}  // namespace

void DrawNewGameScreen(Game& game) {
  DrawOpaque(game, game.texBackdrop, 0, 0);
  game.NewGame();
  FinishFrame(game);
  game.state = StatePlaying;
}

// The men are drawn before the click is handled, so a selection or a move shows
// on the board from the next frame; the label and the pointer follow at once.
void DrawPlayingScreen(Game& game) {
  DrawBoard(game);
  game.DrawPieces();
  if (game.clicked) game.SelectPiece();
  if (game.selectedPlayer != -1 && game.clicked) game.MovePiece();
  GetCursorPos(&game.cursor);
  if (game.currentPlayer == PlayerBlue) {
    DrawKeyed(game, game.texBlueWins, 0, 5, &game.blueLabelRect);
    game.DrawAnimation(game.bluePointer, game.cursor.x, game.cursor.y);
  } else if (game.currentPlayer == PlayerGreen) {
    DrawKeyed(game, game.texGreenWins, 665, 550, &game.greenLabelRect);
    game.DrawAnimation(game.greenPointer, game.cursor.x, game.cursor.y);
  }
  if (game.IsGameOver()) game.state = StateGameOver;
  ShowFrame(game);
  game.clicked = 0;
}

// The board picture without men, and the winner's banner if there is one.
void DrawGameOverScreen(Game& game) {
  DrawBoard(game);
  switch (game.Winner()) {
    case PlayerBlue: DrawKeyed(game, game.texBlueWins, 203, 284); break;
    case PlayerGreen: DrawKeyed(game, game.texGreenWins, 197, 278); break;
    default: break;
  }
  if (game.clicked) game.state = StateMenu;
  FinishFrame(game);
}
