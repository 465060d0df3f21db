// A whole frame of play composed in the back buffer (clear, backdrop, board,
// 24 men, turn label, pointer), against memcpy of every byte it writes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench_registry.h"
#include "rules/board_layout.h"

namespace {

// This copies the rectangle's rows into dst at x, y, 2 bytes per pixel and Width() pixels apart;
// Pixels() is asked for on each row.
void CopyRows(IDirectDrawSurface7* dst, const IDirectDrawSurface7* src, const RECT& r, int x, int y) {
  const int width = r.right - r.left;
  for (int row = 0; row < r.bottom - r.top; ++row) {
    std::memcpy(dst->Pixels() + static_cast<size_t>(y + row) * dst->Width() + x,
                src->Pixels() + static_cast<size_t>(r.top + row) * src->Width() + r.left,
                static_cast<size_t>(width) * 2);
  }
}

// This is the rectangle of a whole surface, for copying full textures.
RECT Whole(const IDirectDrawSurface7* s) { return RECT{0, 0, s->Width(), s->Height()}; }

}  // namespace

// Registers compose/ours and compose/memcpy_bound, which write the same regions of the back
// buffer, so their ratio compares the frame with plain copies of its bytes.
void RegisterComposeBenchmarks(Scene& scene) {
  Game* g = &scene.game;
  Register("compose/ours", [g](benchmark::State& state) {
    for (auto _ : state) {
      g->ClearBackBuffer(0);
      g->backBuffer->BltFast(0, 0, g->texBackdrop, nullptr, DDBLTFAST_WAIT);
      g->backBuffer->BltFast(BoardPictureLeft, BoardPictureTop, g->texBoard, nullptr, DDBLTFAST_WAIT);
      g->DrawPieces();
      g->backBuffer->BltFast(0, 5, g->texBlueWins, &g->blueLabelRect, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
      g->DrawAnimation(g->bluePointer, 400, 300);
      benchmark::ClobberMemory();
    }
  });
  Register("compose/memcpy_bound", [g](benchmark::State& state) {
    IDirectDrawSurface7* back = g->backBuffer;
    for (auto _ : state) {
      // The clear becomes a memset of the whole back buffer, width x height x 2 bytes.
      std::memset(back->Pixels(), 0, static_cast<size_t>(back->Width()) * back->Height() * 2);
      CopyRows(back, g->texBackdrop, Whole(g->texBackdrop), 0, 0);
      CopyRows(back, g->texBoard, Whole(g->texBoard), BoardPictureLeft, BoardPictureTop);
      for (int r = 0; r < BoardSize; ++r) {
        for (int c = 0; c < BoardSize; ++c) {
          const int code = g->board[r][c];
          // Codes 1 to 4 pick pieceRects 0 to 3; for example, code 2 copies pieceRects[1]. Any
          // other code copies nothing.
          if (code >= 1 && code <= 4) {
            const POINT at = ManTopLeft(r, c);
            CopyRows(back, g->texPieces, g->pieceRects[code - 1], at.x, at.y);
          }
        }
      }
      CopyRows(back, g->texBlueWins, g->blueLabelRect, 0, 5);
      // One 38 x 27 pointer frame is copied at the pointer's place, 400, 300.
      CopyRows(back, g->texPointerBlue, RECT{0, 0, 38, 27}, 400, 300);
      benchmark::ClobberMemory();
    }
  });
}
