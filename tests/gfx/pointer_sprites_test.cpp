/*
 * Tests InitAnimation and DrawAnimation for the pointer sprites. Kinds 0 to 2 each have their own
 * strip of twenty 38 × 27 frames, made so that every pixel encodes its kind, row and column. The
 * key is a value no strip pixel has, so a whole frame is copied, and comparing the full back
 * buffer shows which kind, frame and part was drawn. Frames advance by a tick count, and frames
 * near the screen edges are cut to the screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/gfx_fixture.h"

namespace {

constexpr std::uint16_t kBackground = 0x0001;
constexpr std::uint16_t kUnusedKey = 0xFFFF;

// Pixel (x, y) of the strip of `kind` names itself: the kind in the top bits,
// then the row and the column. No value is the background or the key.
std::uint16_t StripPixel(int kind, int x, int y) {
  // Bit 15 is always set, which rules out the background 0x0001. The kind, at most 2, sits in bits
  // 13–14, so 0xFFFF is never reached. For example, kind 1, x 40, y 2 gives 0x8000 | 0x2000 |
  // 0x0200 | 13 = 0xA20D, and x % 3 = 1 flips bit 5 to make 0xA22D.
  return static_cast<std::uint16_t>(0x8000 | (kind << 13) | (y << 8) | (x / 3)) ^ ((x % 3) << 5);
}

class PointerSpritesTest : public GfxTest {
 protected:
  void SetUp() override {
    GfxTest::SetUp();
    IDirectDrawSurface7** fields[] = {&game.texPointer, &game.texPointerBlue, &game.texPointerGreen};
    for (int kind = 0; kind < 3; ++kind) {
      *fields[kind] = Texture(760, 27, [kind](int x, int y) { return StripPixel(kind, x, y); });
      Key(*fields[kind], kUnusedKey);
    }
  }

  // What the back buffer must hold after the frame is drawn at (x, y): the part
  // of the frame that lies on the screen, and the background everywhere else.
  std::vector<std::uint16_t> Expected(int kind, int frame, int x, int y) const {
    std::vector<std::uint16_t> screen(800 * 600, kBackground);
    for (int sy = 0; sy < 27; ++sy) {
      for (int sx = 0; sx < 38; ++sx) {
        const int dx = x + sx, dy = y + sy;
        // Source column frame × 38 + sx, so frame 7 reads columns 266–303; any screen pixel off
        // the screen is dropped.
        if (dx >= 0 && dx < 800 && dy >= 0 && dy < 600) screen[dy * 800 + dx] = StripPixel(kind, frame * 38 + sx, sy);
      }
    }
    return screen;
  }

  std::vector<std::uint16_t> Screen() const {
    return std::vector<std::uint16_t>(game.backBuffer->Pixels(), game.backBuffer->Pixels() + 800 * 600);
  }
};

}  // namespace

TEST_F(GfxTest, InitAnimationFillsTheRecordAndRestartsIt) {
  // Every field starts at 9, so each one is seen to be overwritten, and frame and tick are seen to
  // be reset to 0.
  AnimSprite sprite{9, 9, 9, 9, 9, 9, 9};
  game.InitAnimation(sprite, 1, 20, 10, 38, 27);
  EXPECT_EQ(sprite.kind, 1);
  EXPECT_EQ(sprite.frameCount, 20);
  EXPECT_EQ(sprite.frame, 0);
  EXPECT_EQ(sprite.frameDelay, 10);
  EXPECT_EQ(sprite.tick, 0);
  EXPECT_EQ(sprite.frameWidth, 38);
  EXPECT_EQ(sprite.frameHeight, 27);
}

TEST_F(GfxTest, TheFrameAdvancesAfterEveryElevenDraws) {
  AnimSprite sprite{};
  // Kind 5 draws nothing but still ticks. Frame 0 holds for draws 1–10, then each frame holds 11
  // draws; 11 + 18 × 11 = 209 starts frame 19. It wraps to 0 at draw 220, and from then on frame 0
  // also holds 11 draws.
  game.InitAnimation(sprite, 5, 20, 10, 38, 27);  // a kind that draws nothing
  struct Range {
    int firstCall, lastCall, frame;
  } ranges[] = {{1, 10, 0}, {11, 21, 1}, {22, 32, 2}, {209, 219, 19}, {220, 230, 0}, {231, 241, 1}, {429, 439, 19},
                {440, 450, 0}};
  int call = 0;
  for (const Range& r : ranges) {
    // Draws run on through the gaps between ranges, such as 33–208; only draws inside a range are
    // checked.
    while (call < r.lastCall) {
      game.DrawAnimation(sprite, 100, 100);
      ++call;
      if (call >= r.firstCall) {
        ASSERT_EQ(sprite.frame, r.frame) << "call " << call;
      }
    }
  }
  EXPECT_TRUE(host.Operations("BltFast").empty());
}

TEST_F(PointerSpritesTest, EachKindDrawsItsOwnStripAndOthersNothing) {
  for (int kind : {0, 1, 2}) {
    FillBackBuffer(kBackground);
    AnimSprite sprite{};
    game.InitAnimation(sprite, kind, 20, 10, 38, 27);
    sprite.frame = 7;
    game.DrawAnimation(sprite, 300, 200);
    EXPECT_EQ(Screen(), Expected(kind, 7, 300, 200)) << "kind " << kind;
  }
  for (int kind : {-1, 3, 100}) {
    host.ClearTrace();
    AnimSprite sprite{};
    game.InitAnimation(sprite, kind, 20, 10, 38, 27);
    game.DrawAnimation(sprite, 300, 200);
    EXPECT_TRUE(host.Operations("BltFast").empty()) << "kind " << kind;
    // An unknown kind draws nothing yet still counts one tick.
    EXPECT_EQ(sprite.tick, 1);
  }
}

TEST_F(PointerSpritesTest, AtTheScreenEdgesTheFrameIsCut) {
  struct Case {
    const char* what;
    int x, y;
  } cases[] = {
      {"ends exactly at the right edge", 762, 100},
      {"ends exactly at the bottom edge", 100, 573},
      {"left 10 columns", 790, 100},
      {"top 10 rows", 100, 590},
      {"bottom-right corner", 795, 595},
      {"cut at the left", -10, 50},
      {"cut at the top", 50, -5},
      {"top-left corner", -30, -20},
      {"wholly left", -38, 100},
      {"far left", -500, 100},
      {"wholly right", 800, 100},
      {"wholly above", 100, -27},
      {"wholly below", 100, 600},
  };
  for (const Case& c : cases) {
    FillBackBuffer(kBackground);
    AnimSprite sprite{};
    game.InitAnimation(sprite, 0, 20, 10, 38, 27);
    // Frame 19 covers strip columns 722–759, the strip's right end, so copying past the frame
    // would leave the strip.
    sprite.frame = 19;  // the last frame: a cut must stay inside it
    game.DrawAnimation(sprite, c.x, c.y);
    EXPECT_EQ(Screen(), Expected(0, 19, c.x, c.y)) << c.what;
  }
}
