// A game whose display is set up on the test host, with helpers to give it
// textures made in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "app/game.h"
#include "support/test_display.h"
#include "support/test_host.h"

class GfxTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(game.InitDirectDraw(), 1); }
  void TearDown() override { game.ReleaseAll(); }

  // An off-screen surface of the display whose pixel (x, y) is pixelAt(x, y).
  template <class F>
  IDirectDrawSurface7* Texture(int width, int height, F pixelAt) {
    return NewSurface(game.directDraw, width, height, pixelAt);
  }

  void Key(IDirectDrawSurface7* surface, std::uint16_t key) {
    DDCOLORKEY ck{key, key};
    ASSERT_EQ(surface->SetColorKey(DDCKEY_SRCBLT, &ck), DD_OK);
  }

  void FillBackBuffer(std::uint16_t color) {
    DDBLTFX fx{sizeof(DDBLTFX), 0, 0, color};
    ASSERT_EQ(game.backBuffer->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
  }

  TestHost host;
  Game game;
};
