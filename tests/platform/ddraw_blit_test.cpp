/*
 * Drives the surfaces' BltFast and Blt through a TestDisplay, whose back buffer and Surface(w, h,
 * f) sprites are filled from a pixel function, and reads the results back with PixelAt and
 * PixelsOf. Each test first fills the back buffer with a known colour, or relies on it starting at
 * zero, so any pixel written outside the expected area shows up. The cases cover opaque and keyed
 * copies, rectangles that must be refused with nothing written, refused flags and busy surfaces,
 * keyed copies that must follow later changes to their source, overlapping copies within one
 * surface, and colour fills. A TestHost's FailOnce makes one named call fail.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/ddraw.h"
#include "support/test_display.h"
#include "support/test_host.h"

namespace {

// kKey and kBackground both have the 0x8000 bit clear, while Picture always sets it, even after
// truncation to 16 bits, so no picture pixel can be mistaken for the key or the background; for
// example, Picture(3, 2) is 0x8203.
constexpr std::uint16_t kKey = 0x07E0;
constexpr std::uint16_t kBackground = 0x1234;

// Every pixel differs from its neighbours and from the key, except where marked.
std::uint16_t Picture(int x, int y) { return static_cast<std::uint16_t>(0x8000 | (y << 8) | x); }

}  // namespace

TEST(BltFast, OpaqueCopiesTheRectangleAndNothingElse) {
  TestHost host;
  TestDisplay display;
  auto sprite = display.Surface(20, 10, Picture);
  // Fills the whole back buffer (null destination rectangle) with kBackground, so every pixel the
  // copy leaves alone has a known value.
  DDBLTFX fx{sizeof(DDBLTFX), 0, 0, kBackground};
  ASSERT_EQ(display.back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
  RECT source{5, 2, 15, 7};
  ASSERT_EQ(display.back->BltFast(100, 200, sprite.get(), &source, DDBLTFAST_WAIT), DD_OK);
  // The 10 x 5 source rectangle starting at (5, 2) lands at (100, 200), so a destination (x, y)
  // inside it must hold Picture(x - 100 + 5, y - 200 + 2), that is Picture(x - 95, y - 198). The
  // window reaches past each edge, where only kBackground may remain.
  for (int y = 195; y < 212; ++y) {
    for (int x = 95; x < 120; ++x) {
      const bool inside = x >= 100 && x < 110 && y >= 200 && y < 205;
      EXPECT_EQ(display.back->PixelAt(x, y), inside ? Picture(x - 95, y - 198) : kBackground) << x << "," << y;
    }
  }
}

TEST(BltFast, KeyedLeavesOutExactlyTheKeyPixels) {
  TestHost host;
  TestDisplay display;
  // Widths around the eight-pixel steps of the copy, with key pixels at row
  // starts, row ends and in runs.
  for (int width : {1, 3, 7, 8, 9, 15, 16, 17, 38, 40, 209}) {
    const int height = 5;
    // Key pixels are a scattered set where 7x + 3y is a multiple of 5, the last pixel of every
    // row, and a run over the first nine pixels of row 2 (the whole row when width is 9 or less).
    // With width 1 every pixel is last in its row, so the whole sprite is key and nothing may be
    // written.
    auto isKey = [width](int x, int y) { return (x * 7 + y * 3) % 5 == 0 || x == width - 1 || (y == 2 && x < 9); };
    auto sprite = display.Surface(width, height, [&](int x, int y) { return isKey(x, y) ? kKey : Picture(x, y); });
    DDCOLORKEY key{kKey, kKey};
    ASSERT_EQ(sprite->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
    DDBLTFX fx{sizeof(DDBLTFX), 0, 0, kBackground};
    ASSERT_EQ(display.back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
    // The null rectangle copies the whole sprite to (3, 4), leaving out its key pixels.
    ASSERT_EQ(display.back->BltFast(3, 4, sprite.get(), nullptr, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT), DD_OK);
    // Checks 4 rows above and below and 3 columns on either side of the sprite, mapping back with
    // sx = x - 3 and sy = y - 4. ASSERT stops at the first wrong pixel instead of reporting every
    // pixel of a bad width.
    for (int y = 0; y < height + 8; ++y) {
      for (int x = 0; x < width + 6; ++x) {
        const int sx = x - 3, sy = y - 4;
        const bool inside = sx >= 0 && sx < width && sy >= 0 && sy < height;
        const std::uint16_t expected = inside && !isKey(sx, sy) ? Picture(sx, sy) : kBackground;
        ASSERT_EQ(display.back->PixelAt(x, y), expected) << "width " << width << " at " << x << "," << y;
      }
    }
  }
}

TEST(BltFast, KeyedWithoutAKeyIsRefused) {
  TestHost host;
  TestDisplay display;
  auto sprite = display.Surface(4, 4, Picture);
  // Snapshot of the whole back buffer, compared afterwards to show that the refused call wrote
  // nothing.
  const auto before = PixelsOf(*display.back);
  EXPECT_EQ(display.back->BltFast(0, 0, sprite.get(), nullptr, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT),
            DDERR_NOCOLORKEY);
  EXPECT_EQ(PixelsOf(*display.back), before);
}

TEST(BltFast, RectanglesThatDoNotFitAreRefusedAndNothingIsWritten) {
  TestHost host;
  TestDisplay display;
  auto sprite = display.Surface(40, 30, Picture);
  DDCOLORKEY key{kKey, kKey};
  // With the key set, the keyed pass of each case can fail only on its rectangle, not for want of
  // a key.
  sprite->SetColorKey(DDCKEY_SRCBLT, &key);
  struct Case {
    const char* what;
    DWORD x, y;
    RECT source;
    // When true, the case passes a null source rectangle, so the whole 40 x 30 sprite goes to (x,
    // y) and only the destination can be out of range.
    bool wholeSource;
  } cases[] = {
      {"empty width", 0, 0, {5, 5, 5, 10}, false},
      {"empty height", 0, 0, {5, 5, 10, 5}, false},
      {"reversed", 0, 0, {10, 10, 5, 5}, false},
      {"left of the source", 0, 0, {-1, 0, 10, 10}, false},
      {"above the source", 0, 0, {0, -1, 10, 10}, false},
      {"right of the source", 0, 0, {30, 0, 41, 10}, false},
      {"below the source", 0, 0, {0, 20, 10, 31}, false},
      {"past the right edge", 761, 0, {}, true},
      {"past the bottom edge", 0, 571, {}, true},
      {"far right", 5000, 10, {}, true},
      {"x wraps around", 0xFFFFFFF0u, 10, {}, true},
      {"y wraps around", 10, 0xFFFFFFF0u, {}, true},
      {"clipped-looking sprite", 790, 100, {0, 0, 38, 27}, false},
  };
  // The sums behind the cases: 761 + 40 = 801 and 571 + 30 = 601 each pass the 800 x 600 back
  // buffer by one. 0xFFFFFFF0 + 40 wraps a 32-bit DWORD to 24, which lies in range if only the sum
  // is looked at. 790 + 38 = 828 must be refused, not clipped.
  for (const Case& c : cases) {
    for (DWORD flags : {DDBLTFAST_WAIT, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT}) {
      const auto before = PixelsOf(*display.back);
      // A local copy whose address is passed, since c is only a const reference.
      RECT source = c.source;
      EXPECT_EQ(display.back->BltFast(c.x, c.y, sprite.get(), c.wholeSource ? nullptr : &source, flags),
                DDERR_INVALIDRECT)
          << c.what;
      EXPECT_EQ(PixelsOf(*display.back), before) << c.what;
    }
  }
  // The edges themselves fit.
  EXPECT_EQ(display.back->BltFast(760, 570, sprite.get(), nullptr, DDBLTFAST_WAIT), DD_OK);
  // 760 + 40 = 800 and 570 + 30 = 600 end exactly at the edges, so the sprite's last pixel (39,
  // 29) lands on the back buffer's last pixel.
  EXPECT_EQ(display.back->PixelAt(799, 599), Picture(39, 29));
}

TEST(BltFast, OtherCallsAreRefused) {
  TestHost host;
  TestDisplay display;
  auto sprite = display.Surface(4, 4, Picture);
  EXPECT_EQ(display.back->BltFast(0, 0, nullptr, nullptr, DDBLTFAST_WAIT), DDERR_INVALIDPARAMS);
  EXPECT_EQ(display.back->BltFast(0, 0, sprite.get(), nullptr, 0x2), DDERR_UNSUPPORTED);  // destination key
  // Only the next BltFast fails, with a negative HRESULT. The back buffer was never filled, so
  // pixel (0, 0) must stay 0 rather than become Picture(0, 0), which is 0x8000.
  host.FailOnce("IDirectDrawSurface7::BltFast");
  EXPECT_LT(display.back->BltFast(0, 0, sprite.get(), nullptr, DDBLTFAST_WAIT), 0);
  EXPECT_EQ(display.back->PixelAt(0, 0), 0);
  // Into a surface whose memory is handed out.
  HDC dc = nullptr;
  // While GetDC has the memory out, BltFast must answer DDERR_SURFACEBUSY. The DC is released
  // before the pixel is read, and (0, 0) still holds 0.
  ASSERT_EQ(display.back->GetDC(&dc), DD_OK);
  EXPECT_EQ(display.back->BltFast(0, 0, sprite.get(), nullptr, DDBLTFAST_WAIT), DDERR_SURFACEBUSY);
  display.back->ReleaseDC(dc);
  EXPECT_EQ(display.back->PixelAt(0, 0), 0);
}

// Large keyed copies copy each row's run without key pixels as plain pixels.
// What they know of the source's key pixels must follow every change to its
// pixels or to its key.
TEST(BltFast, KeyedCopiesFollowEveryChangeToTheSourceOrItsKey) {
  TestHost host;
  TestDisplay display;
  const int width = 400, height = 300;
  // Single key pixels, a run of them, rounded corners (key at both ends of the
  // top rows, around a run without it), rows that are all key and rows with
  // wide margins of key.
  auto isKey = [](int x, int y) {
    // Row y has one key pixel at x = 13y mod 400 when y is a multiple of 7 (y = 7 puts it at x =
    // 91). Row 100 has a ten-pixel run at 50..59. Rows 0 to 3 have key ends shrinking from four
    // pixels on each side to one. Rows 200..209 are all key, and rows 220..229 are key where x <
    // 60 or x >= 340.
    return (y % 7 == 0 && x == (y * 13) % 400) || (y == 100 && x >= 50 && x < 60) ||
           (y < 4 && (x < 4 - y || x >= 396 + y)) || (y >= 200 && y < 210) ||
           (y >= 220 && y < 230 && (x < 60 || x >= 340));
  };
  auto source = [&] {
    // Each call makes a fresh 400 x 300 sprite from isKey and Picture.
    return display.Surface(width, height, [&](int x, int y) { return isKey(x, y) ? kKey : Picture(x, y); });
  };
  auto setKey = [](IDirectDrawSurface7* surface, std::uint16_t color) {
    DDCOLORKEY key{color, color};
    ASSERT_EQ(surface->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
  };
  // Each keyed copy is checked against the source's pixels as they are now:
  // large ones, and smaller ones at the corners and across the rows of key.
  auto copyAndCheck = [&](IDirectDrawSurface7* sprite, const char* what) {
    // The rectangles are the whole sprite, its lower right 300 x 250, both 150 x 30 top corners,
    // rows 195..234 across the all-key band and the wide margins, and the right part of rows
    // 215..234. All go to (10, 20), which fits in 800 x 600 even for the whole sprite.
    for (RECT r : {RECT{0, 0, width, height}, RECT{100, 50, 400, 300}, RECT{0, 0, 150, 30}, RECT{250, 0, 400, 30},
                   RECT{0, 195, 300, 235}, RECT{100, 215, 400, 235}}) {
      DDBLTFX fx{sizeof(DDBLTFX), 0, 0, kBackground};
      ASSERT_EQ(display.back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
      ASSERT_EQ(display.back->BltFast(10, 20, sprite, &r, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT), DD_OK);
      for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
          // The expected value comes from the sprite's pixels and ColorKey as they are now, not
          // from isKey, so the same check stays right after each change.
          const std::uint16_t pixel = sprite->PixelAt(x, y);
          ASSERT_EQ(display.back->PixelAt(10 + x - r.left, 20 + y - r.top),
                    pixel == sprite->ColorKey() ? kBackground : pixel)
              << what << ": source " << x << "," << y;
        }
      }
    }
  };
  struct Change {
    const char* what;
    std::function<void(IDirectDrawSurface7*)> apply;
  } changes[] = {
      {"written through a lock",
       [&](IDirectDrawSurface7* sprite) {
         DDSURFACEDESC2 desc{};
         desc.dwSize = sizeof desc;
         ASSERT_EQ(sprite->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DD_OK);
         // Rows are indexed as y * width, which matches the memory while lPitch is 2 * width
         // bytes, as the Lock test reports for a 30-pixel surface.
         auto* pixels = static_cast<std::uint16_t*>(desc.lpSurface);
         pixels[5 * width + 200] = kKey;      // a row that had none
         pixels[100 * width + 55] = 0x0001;  // inside the run of row 100
         pixels[202 * width + 120] = 0x0001;  // in a row that was all key
         pixels[1 * width + 398] = 0x0001;    // past the end of a corner row's ink
         pixels[225 * width + 30] = 0x0001;   // in a wide margin
         ASSERT_EQ(sprite->Unlock(nullptr), DD_OK);
       }},
      {"drawn into by a copy",
       [&](IDirectDrawSurface7* sprite) {
         // A 30 x 4 patch of alternating key and 0x0002 is copied opaque to (150, 201). Its key
         // pixels are written too, so x 150..179 of rows 201..204 in the all-key band become
         // mixed.
         auto patch = display.Surface(30, 4, [](int x, int) { return x % 2 ? kKey : 0x0002; });
         ASSERT_EQ(sprite->BltFast(150, 201, patch.get(), nullptr, DDBLTFAST_WAIT), DD_OK);
       }},
      {"filled with the key",
       [&](IDirectDrawSurface7* sprite) {
         // None of rows 8..11 is a multiple of 7 or lies in another key zone, so these rows gain
         // key pixels at x 300..309 where they had none.
         RECT area{300, 8, 310, 12};
         DDBLTFX fx{sizeof(DDBLTFX), 0, 0, kKey};
         ASSERT_EQ(sprite->Blt(&area, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
       }},
      {"given another key", [&](IDirectDrawSurface7* sprite) { setKey(sprite, Picture(123, 45)); }},
  };
  // Each change gets a fresh sprite. The keyed copies before the change let whatever the copy
  // keeps about key pixels be built first, and the check after it shows whether that follows the
  // change.
  for (const Change& change : changes) {
    auto sprite = source();
    setKey(sprite.get(), kKey);
    copyAndCheck(sprite.get(), "before any change");
    change.apply(sprite.get());
    copyAndCheck(sprite.get(), change.what);
  }
}

TEST(BltFast, WithinOneSurfaceOverlappingRowsStayWhole) {
  TestHost host;
  TestDisplay display;
  auto surface = display.Surface(30, 30, Picture);
  RECT source{0, 0, 20, 20};
  // The destination starts 5 columns right of and 3 rows below the source in the same surface.
  // Copying the top row first, or the left pixel first, would read pixels already overwritten, and
  // comparing against Picture(x, y) catches either.
  ASSERT_EQ(surface->BltFast(5, 3, surface.get(), &source, DDBLTFAST_WAIT), DD_OK);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) ASSERT_EQ(surface->PixelAt(x + 5, y + 3), Picture(x, y)) << x << "," << y;
  }
}

TEST(Blt, ColorFillOfTheWholeSurfaceOrARectangle) {
  TestHost host;
  TestDisplay display;
  DDBLTFX fx{sizeof(DDBLTFX), 0, 0, 0xABCD};
  ASSERT_EQ(display.back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
  // A null rectangle fills all 800 x 600 pixels.
  EXPECT_EQ(PixelsOf(*display.back), std::vector<std::uint16_t>(800 * 600, 0xABCD));

  fx.dwFillColor = 0;
  // The 3 x 2 area at (10, 20) is filled with 0, and the window reaches two or three pixels past
  // it on each side, where 0xABCD must remain.
  RECT area{10, 20, 13, 22};
  ASSERT_EQ(display.back->Blt(&area, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
  for (int y = 18; y < 25; ++y) {
    for (int x = 8; x < 16; ++x) {
      const bool inside = x >= 10 && x < 13 && y >= 20 && y < 22;
      EXPECT_EQ(display.back->PixelAt(x, y), inside ? 0 : 0xABCD) << x << "," << y;
    }
  }
}

TEST(Blt, BadFillsAreRefusedAndNothingIsWritten) {
  TestHost host;
  TestDisplay display;
  auto other = display.Surface(4, 4, Picture);
  // The fill colour 0xFFFF differs from the back buffer's starting 0, so any write would show in
  // the check after each case.
  DDBLTFX fx{sizeof(DDBLTFX), 0, 0, 0xFFFF};
  // dwSize is 4 instead of sizeof(DDBLTFX).
  DDBLTFX shortFx{4, 0, 0, 0xFFFF};
  // The right edge 801 is one past the 800-pixel width.
  RECT outside{790, 590, 801, 600};
  RECT empty{10, 10, 10, 20};
  RECT negative{-1, 0, 10, 10};
  struct Case {
    const char* what;
    RECT* dst;
    IDirectDrawSurface7* src;
    DWORD flags;
    DDBLTFX* fx;
    HRESULT result;
  } cases[] = {
      {"outside", &outside, nullptr, DDBLT_COLORFILL, &fx, DDERR_INVALIDRECT},
      {"empty", &empty, nullptr, DDBLT_COLORFILL, &fx, DDERR_INVALIDRECT},
      {"negative", &negative, nullptr, DDBLT_COLORFILL, &fx, DDERR_INVALIDRECT},
      {"no effects", nullptr, nullptr, DDBLT_COLORFILL, nullptr, DDERR_INVALIDPARAMS},
      {"effects of another size", nullptr, nullptr, DDBLT_COLORFILL, &shortFx, DDERR_INVALIDPARAMS},
      {"a source", nullptr, other.get(), DDBLT_COLORFILL, &fx, DDERR_INVALIDPARAMS},
      {"a copy", nullptr, other.get(), 0, &fx, DDERR_UNSUPPORTED},
  };
  // No case may fill, so the back buffer must stay all zero. DDBLT_COLORFILL with a source is bad
  // parameters, while a plain copy from another surface (no flags) is unsupported.
  for (const Case& c : cases) {
    EXPECT_EQ(display.back->Blt(c.dst, c.src, nullptr, c.flags, c.fx), c.result) << c.what;
    EXPECT_EQ(PixelsOf(*display.back), std::vector<std::uint16_t>(800 * 600, 0)) << c.what;
  }
}
