// A game whose display is set up on the test host, with helpers to give it
// textures made in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "app/game.h"
#include "support/test_host.h"

class GfxTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(game.InitDirectDraw(), 1); }
  void TearDown() override { game.ReleaseAll(); }

  // An off-screen surface of the display whose pixel (x, y) is pixelAt(x, y).
  template <class F>
  IDirectDrawSurface7* Texture(int width, int height, F pixelAt) {
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = static_cast<DWORD>(width);
    desc.dwHeight = static_cast<DWORD>(height);
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    IDirectDrawSurface7* surface = nullptr;
    EXPECT_EQ(game.directDraw->CreateSurface(&desc, &surface, nullptr), DD_OK);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) surface->Pixels()[y * width + x] = static_cast<std::uint16_t>(pixelAt(x, y));
    }
    return surface;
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
