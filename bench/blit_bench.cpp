// One sprite blit, ours against SDL's and against memcpy of the same rows, on
// the same source and destination memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bench_registry.h"
#include "cpu_time.h"
#include "rules/board_layout.h"
#include "sdl_blit_reference.h"

namespace {

// A sprite is the texture, the source rectangle in it, and the back-buffer position it is drawn
// to.
struct Sprite {
  const char* name;
  IDirectDrawSurface7* texture;
  RECT rect;
  int x, y;
};

// This is the floor for a blit: the same rows copied with no key test, 2 bytes per pixel. The
// 38-wide pointer, for example, takes 27 copies of 76 bytes.
void MemcpyRows(IDirectDrawSurface7* dst, const IDirectDrawSurface7* src, const RECT& r, int x, int y) {
  const int width = r.right - r.left;
  // The pixels are asked for once, as a blit asks for them.
  std::uint16_t* to = dst->Pixels();
  const std::uint16_t* from = src->Pixels();
  for (int row = 0; row < r.bottom - r.top; ++row) {
    // Rows are taken to be Width() pixels apart on both surfaces; the offset is computed in
    // size_t.
    std::memcpy(to + static_cast<size_t>(y + row) * dst->Width() + x,
                from + static_cast<size_t>(r.top + row) * src->Width() + r.left, static_cast<size_t>(width) * 2);
  }
}

}  // namespace

// For each sprite this registers the six blit/<name>/ benchmarks the summary reads back and
// records the name. Every SDL wrap made here goes into wraps, which main frees after the run.
void RegisterBlitBenchmarks(Scene& scene, std::vector<SdlPixels*>& wraps) {
  Game& g = scene.game;
  // The pointer rectangle is the sixth 38-pixel frame, from x 190 to 228.
  const Sprite sprites[] = {
      {"man_40x40", g.texPieces, g.pieceRects[0], ManTopLeft(0, 0).x, ManTopLeft(0, 0).y},
      {"pointer_38x27", g.texPointer, RECT{5 * 38, 0, 6 * 38, 27}, 400, 300},
      {"label_121x36", g.texBlueWins, g.blueLabelRect, 0, 5},
      {"start_button_209x37", g.texStart, RECT{0, 0, 209, 37}, 296, 155},
      {"help_page_642x540", g.texHelpPage, RECT{0, 0, 642, 540}, 79, 30},
  };
  IDirectDrawSurface7* back = g.backBuffer;
  // The back buffer is wrapped once and shared by every SDL case, so SDL writes the very memory
  // the display's blits write.
  SdlPixels* sdlBack = SdlWrapPixels(back->Pixels(), back->Width(), back->Height());
  wraps.push_back(sdlBack);
  for (const Sprite& s : sprites) {
    const std::string group = std::string("blit/") + s.name + "/";
    AddSpriteName(s.name);
    // There are three wraps of one texture's memory, because the key and the RLE setting belong to
    // the surface: plain, keyed, and keyed with RLE.
    SdlPixels* plain = SdlWrapPixels(s.texture->Pixels(), s.texture->Width(), s.texture->Height());
    SdlPixels* keyed = SdlWrapPixels(s.texture->Pixels(), s.texture->Width(), s.texture->Height());
    SdlPixels* rle = SdlWrapPixels(s.texture->Pixels(), s.texture->Width(), s.texture->Height());
    // The texture's own key is given to SDL, so both sides skip the same pixels.
    SdlSetKey(keyed, s.texture->ColorKey(), false);
    SdlSetKey(rle, s.texture->ColorKey(), true);
    wraps.insert(wraps.end(), {plain, keyed, rle});
    const int w = s.rect.right - s.rect.left, h = s.rect.bottom - s.rect.top;

    // This builds a body for the display's blit with the given flags. r is a fresh copy because
    // BltFast takes a non-const pointer, and ClobberMemory keeps the writes from being dropped.
    auto ours = [=](DWORD flags) {
      return [=](benchmark::State& state) {
        RECT r = s.rect;
        for (auto _ : state) {
          back->BltFast(static_cast<DWORD>(s.x), static_cast<DWORD>(s.y), s.texture, &r, flags);
          benchmark::ClobberMemory();
        }
      };
    };
    auto sdl = [=](SdlPixels* src) {
      return [=](benchmark::State& state) {
        for (auto _ : state) {
          SdlBlit(src, s.rect.left, s.rect.top, w, h, sdlBack, s.x, s.y);
          benchmark::ClobberMemory();
        }
      };
    };
    Register(group + "ours_opaque", ours(DDBLTFAST_WAIT));
    // The keyed case differs from the opaque one only by DDBLTFAST_SRCCOLORKEY.
    Register(group + "ours_keyed", ours(DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT));
    Register(group + "sdl_opaque", sdl(plain));
    Register(group + "sdl_keyed", sdl(keyed));
    Register(group + "sdl_keyed_rle", sdl(rle));
    // The three keyed blits in turn, in batches of about as many pixels each,
    // so that all three meet the same machine: others working on it change each
    // figure above by more than the differences between them.
    Register(group + "keyed_in_turn", [=](benchmark::State& state) {
      // A batch holds about 200000 pixels. A 40 x 40 man gives 125 blits; the 642 x 540 help page
      // gives 0, raised to 1.
      const int batch = std::max(1, 200000 / (w * h));
      auto perBlit = [batch](auto blit) {
        const double start = ThreadCpuNs();
        for (int i = 0; i < batch; ++i) blit();
        benchmark::ClobberMemory();
        // The thread's CPU time over the batch is divided down to one blit.
        return (ThreadCpuNs() - start) / batch;
      };
      std::vector<double> ours, sdlKey, sdlRle;
      int first = 0;
      for (auto _ : state) {
        // Each blit goes first in turn, so that none always follows the same one.
        for (int k = 0; k < 3; ++k) {
          // With first = 0 the order is ours, SDL key, SDL RLE; with first = 1 it is SDL key, SDL
          // RLE, ours.
          switch ((first + k) % 3) {
            case 0:
              ours.push_back(perBlit([&] {
                RECT r = s.rect;
                back->BltFast(static_cast<DWORD>(s.x), static_cast<DWORD>(s.y), s.texture, &r,
                              DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
              }));
              break;
            case 1: sdlKey.push_back(perBlit([&] { SdlBlit(keyed, s.rect.left, s.rect.top, w, h, sdlBack, s.x, s.y); })); break;
            case 2: sdlRle.push_back(perBlit([&] { SdlBlit(rle, s.rect.left, s.rect.top, w, h, sdlBack, s.x, s.y); })); break;
          }
        }
        first = (first + 1) % 3;
      }
      // Each counter is the median over all iterations; the summary reads them as
      // keyed_in_turn:ours, :sdl_key and :sdl_rle.
      state.counters["ours"] = Median(ours);
      state.counters["sdl_key"] = Median(sdlKey);
      state.counters["sdl_rle"] = Median(sdlRle);
    });
    Register(group + "memcpy_rows", [=](benchmark::State& state) {
      for (auto _ : state) {
        MemcpyRows(back, s.texture, s.rect, s.x, s.y);
        benchmark::ClobberMemory();
      }
    });
  }
}
