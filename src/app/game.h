// The game record: all state of the running game in one object, reached through
// g_game. Each subsystem's .cpp files implement that subsystem's methods.
#pragma once

#include "platform/ddraw.h"
#include "platform/dinput.h"
#include "platform/dmusic.h"
#include "platform/win32.h"

// Screen states. The value 2 is not used.
constexpr int StateMenu = 0;
constexpr int StateOptions = 1;
constexpr int StateHelp = 3;
constexpr int StateNewGame = 4;
constexpr int StatePlaying = 5;
constexpr int StateGameOver = 6;

// Cell codes: a player's plain code is the player's number, the selected code is
// two more.
constexpr int CellEmpty = 0;
constexpr int CellBlue = 1;
constexpr int CellGreen = 2;
constexpr int CellBlueSelected = 3;
constexpr int CellGreenSelected = 4;

// Players. Blue moves towards higher rows, Green towards lower rows.
constexpr int PlayerBlue = 1;
constexpr int PlayerGreen = 2;

constexpr int BoardSize = 8;

// InitSound's two successes: the click was loaded, or sound is off and it was not.
constexpr HRESULT SoundLoaded = 1;
constexpr HRESULT SoundSkipped = 0;

// One animated pointer strip.
struct AnimSprite {
  int kind;
  int frameCount;
  int frame;
  int frameDelay;
  int tick;
  int frameWidth;
  int frameHeight;
};

// The click sound's objects.
struct SoundEffect {
  IDirectMusicSegment8* segment = nullptr;
  IDirectMusicAudioPath8* audioPath = nullptr;
  IDirectSound3DBuffer* buffer3D = nullptr;
};

class Game {
 public:
  Game();

  // Teardown.
  void ReleaseAll();
  void ReleaseAudio();
  void ReleaseSound(SoundEffect& effect);
  void ReleaseDirectDraw();

  // Screens and the frame.
  void UpdateFrame();
  void DrawMainMenu();
  void DrawMenuButton(int button);
  void DrawOptionItem(int item);
  HRESULT InitGame();

  // Board, level file and selection.
  void LoadLevel();
  void NewGame();
  bool CellAt(POINT point, int* row, int* col) const;
  void SelectPiece();

  // Moves, captures and the end of the game.
  void MovePiece();
  bool IsBlocked() const;
  bool IsGameOver() const;
  int Winner() const;  // PlayerBlue, PlayerGreen, or 0 for equal counts

  // Display, textures and sprites.
  int InitDirectDraw();
  HRESULT ClearBackBuffer(DWORD fillColor);
  IDirectDrawSurface7* LoadTexture(const char* path);
  DWORD MatchColorKey(COLORREF rgb);
  void LoadTextures();
  void SetColorKeys();
  void InitAnimation(AnimSprite& sprite, int kind, int frameCount, int frameDelay, int frameWidth,
                     int frameHeight);
  void DrawAnimation(AnimSprite& sprite, int x, int y);
  void DrawPieces();

  // Music and click sound.
  HRESULT InitMusic();
  HRESULT InitSound(LPCWSTR path, SoundEffect& effect);  // SoundLoaded, SoundSkipped or a failure
  void PlayClickSound(SoundEffect& effect);
  void MusicOff();
  void MusicOn();

  // Keyboard.
  HRESULT InitKeyboard();
  void PollKeyboard();
  void ReleaseKeyboard();

  // The record, in its documented order.
  HWND window = nullptr;
  IDirectDraw7* directDraw = nullptr;
  IDirectDrawSurface7* frontBuffer = nullptr;
  IDirectDrawSurface7* backBuffer = nullptr;
  IDirectMusicLoader8* musicLoader = nullptr;
  IDirectMusicPerformance8* performance = nullptr;
  IDirectMusicSegment8* musicSegment = nullptr;
  IDirectDrawSurface7* texStart = nullptr;
  IDirectDrawSurface7* texExit = nullptr;
  IDirectDrawSurface7* texHelpButton = nullptr;
  IDirectDrawSurface7* texOptions = nullptr;
  IDirectDrawSurface7* texBack = nullptr;
  IDirectDrawSurface7* texMusic = nullptr;
  IDirectDrawSurface7* texSound = nullptr;
  IDirectDrawSurface7* texCheckBox = nullptr;
  IDirectDrawSurface7* texBoard = nullptr;
  IDirectDrawSurface7* texBackdrop = nullptr;
  IDirectDrawSurface7* texHelpPage = nullptr;
  IDirectDrawSurface7* texPointer = nullptr;
  IDirectDrawSurface7* texPointerBlue = nullptr;
  IDirectDrawSurface7* texPointerGreen = nullptr;
  IDirectInput8* directInput = nullptr;
  IDirectInputDevice8* keyboard = nullptr;
  IDirectDrawSurface7* texEmblem = nullptr;
  IDirectDrawSurface7* texBlueWins = nullptr;
  IDirectDrawSurface7* texGreenWins = nullptr;
  IDirectDrawSurface7* texPieces = nullptr;
  RECT blueLabelRect{0, 0, 121, 36};
  RECT greenLabelRect{0, 0, 135, 45};
  int blueCaptures = 0;
  int greenCaptures = 0;
  int board[BoardSize][BoardSize] = {};
  RECT pieceRects[4]{{0, 0, 40, 40}, {40, 0, 80, 40}, {0, 40, 40, 80}, {40, 40, 80, 80}};
  int selectedRow = -1;
  int selectedCol = -1;
  int selectedPlayer = -1;
  int currentPlayer = PlayerBlue;
  BYTE paused = 0;
  int state = StateMenu;
  int returnState = StateMenu;
  // The left-button latch. WndProc sets it on every press, paused or not; the
  // frame clears it: the control or the selection that takes the press at
  // once, otherwise the end of each drawn screen.
  BYTE clicked = 0;
  BYTE musicOn = 1;
  BYTE soundOn = 1;
  // The pointer in screen pixels, written only by GetCursorPos: at the end of
  // each drawn screen, by each option item as it is drawn, and by
  // PlayClickSound. The menu buttons and the board take the click at the
  // position read last, in the frame before.
  POINT cursor{0, 0};
  AnimSprite menuPointer{};
  AnimSprite bluePointer{};
  AnimSprite greenPointer{};
  SoundEffect clickSound;
};

extern Game* g_game;

// The process entry and the window procedure.
int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
