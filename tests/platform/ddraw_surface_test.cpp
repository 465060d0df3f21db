/*
 * Tests the surface calls other than copying. Flip swaps the primary's contents with its back
 * buffer and hands each shown frame to the TestHost. GetDC and ReleaseDC let GDI calls draw into
 * surface memory, and Lock and Unlock report the RGB565 layout and the memory. SetColorKey is
 * tested too. A surface whose memory is out through a DC or a lock refuses the calls tested here
 * with DDERR_SURFACEBUSY until the memory is given back.
 */
#include <gtest/gtest.h>

#include "platform/ddraw.h"
#include "platform/gdi.h"
#include "platform/screen.h"
#include "support/test_display.h"
#include "support/test_host.h"

TEST(Flip, ShowsTheBackBufferAndLeavesTheOldFrontToDrawInto) {
  TestHost host;
  TestDisplay display;
  DDBLTFX fx{sizeof(DDBLTFX), 0, 0, 0x1111};
  display.back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx);
  // The first flip shows the filled back buffer: the host gets one 800 x 600 frame, the primary
  // now holds it, and the back buffer holds the primary's old contents, which were 0.
  ASSERT_EQ(display.front->Flip(nullptr, DDFLIP_WAIT), DD_OK);
  ASSERT_EQ(host.frames.size(), 1u);
  EXPECT_EQ(host.frames[0], std::vector<std::uint16_t>(800 * 600, 0x1111));
  EXPECT_EQ(display.front->PixelAt(0, 0), 0x1111);
  EXPECT_EQ(display.back->PixelAt(0, 0), 0);
  EXPECT_EQ(ShownFrame().Row(599)[799], 0x1111);

  fx.dwFillColor = 0x2222;
  display.back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx);
  // Naming the back buffer works like nullptr. Afterwards the back buffer holds 0x1111 again, the
  // frame shown before.
  ASSERT_EQ(display.front->Flip(display.back.get(), DDFLIP_WAIT), DD_OK);
  ASSERT_EQ(host.frames.size(), 2u);
  EXPECT_EQ(host.frames[1][0], 0x2222);
  EXPECT_EQ(display.back->PixelAt(0, 0), 0x1111);
}

TEST(Flip, RefusedWhereItCannotBe) {
  TestHost host;
  TestDisplay display;
  auto plain = display.Surface(8, 8, [](int, int) { return 0; });
  // Neither the back buffer nor a plain surface can start a flip, and the primary cannot flip to a
  // surface that is not its back buffer.
  EXPECT_EQ(display.back->Flip(nullptr, DDFLIP_WAIT), DDERR_NOTFLIPPABLE);
  EXPECT_EQ(plain->Flip(nullptr, DDFLIP_WAIT), DDERR_NOTFLIPPABLE);
  EXPECT_EQ(display.front->Flip(plain.get(), DDFLIP_WAIT), DDERR_INVALIDPARAMS);
  HDC dc = nullptr;
  // A DC out on the back buffer makes the flip busy.
  ASSERT_EQ(display.back->GetDC(&dc), DD_OK);
  EXPECT_EQ(display.front->Flip(nullptr, DDFLIP_WAIT), DDERR_SURFACEBUSY);
  display.back->ReleaseDC(dc);
  host.FailOnce("IDirectDrawSurface7::Flip");
  EXPECT_LT(display.front->Flip(nullptr, DDFLIP_WAIT), 0);
  // None of the refused or failed flips recorded a frame.
  EXPECT_TRUE(host.frames.empty());
}

TEST(SurfaceDC, GdiDrawsIntoTheSurfaceMemory) {
  TestHost host;
  TestDisplay display;
  HDC dc = nullptr;
  ASSERT_EQ(display.front->GetDC(&dc), DD_OK);
  HDC second = nullptr;
  // Only one DC may be out at a time.
  EXPECT_EQ(display.front->GetDC(&second), DDERR_DCALREADYCREATED);
  // SetPixel returns the colour it set. x = 800 is one past the surface, so GetPixel reports
  // CLR_INVALID.
  EXPECT_EQ(SetPixel(dc, 3, 4, RGB(0, 255, 0)), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(dc, 3, 4), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(dc, 800, 0), CLR_INVALID);
  EXPECT_EQ(display.front->ReleaseDC(nullptr), DDERR_INVALIDPARAMS);
  ASSERT_EQ(display.front->ReleaseDC(dc), DD_OK);
  // After release the pixel reads 0x07E0, the green mask Lock reports, which is full green in that
  // layout.
  EXPECT_EQ(display.front->PixelAt(3, 4), 0x07E0);
  EXPECT_EQ(display.front->ReleaseDC(dc), DDERR_INVALIDPARAMS);
}

TEST(Lock, ReportsTheRgb565LayoutAndTheMemory) {
  TestHost host;
  TestDisplay display;
  // Each pixel holds y * 30 + x, its own index, so a value read back gives its position.
  auto surface = display.Surface(30, 20, [](int x, int y) { return y * 30 + x; });
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  ASSERT_EQ(surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DD_OK);
  EXPECT_EQ(desc.dwWidth, 30u);
  EXPECT_EQ(desc.dwHeight, 20u);
  // 30 pixels of 2 bytes make a 60-byte pitch, and element 31 is row 1, column 1.
  EXPECT_EQ(desc.lPitch, 60);
  EXPECT_EQ(desc.ddpfPixelFormat.dwRGBBitCount, 16u);
  EXPECT_EQ(desc.ddpfPixelFormat.dwRBitMask, 0xF800u);
  EXPECT_EQ(desc.ddpfPixelFormat.dwGBitMask, 0x07E0u);
  EXPECT_EQ(desc.ddpfPixelFormat.dwBBitMask, 0x001Fu);
  EXPECT_EQ(static_cast<const std::uint16_t*>(desc.lpSurface)[31], 31);
  DDSURFACEDESC2 again{};
  again.dwSize = sizeof again;
  // While the surface is locked, a second Lock and GetDC are busy; Unlock without a lock gives
  // DDERR_NOTLOCKED.
  EXPECT_EQ(surface->Lock(nullptr, &again, DDLOCK_WAIT, nullptr), DDERR_SURFACEBUSY);
  HDC dc = nullptr;
  EXPECT_EQ(surface->GetDC(&dc), DDERR_SURFACEBUSY);
  ASSERT_EQ(surface->Unlock(nullptr), DD_OK);
  EXPECT_EQ(surface->Unlock(nullptr), DDERR_NOTLOCKED);

  RECT part{2, 3, 10, 5};
  // Locking {2, 3, 10, 5} points lpSurface at pixel (2, 3), value 3 * 30 + 2 = 92, and reports the
  // rectangle's width 8. desc keeps its dwSize from the first lock.
  ASSERT_EQ(surface->Lock(&part, &desc, DDLOCK_WAIT, nullptr), DD_OK);
  EXPECT_EQ(*static_cast<const std::uint16_t*>(desc.lpSurface), 3 * 30 + 2);
  EXPECT_EQ(desc.dwWidth, 8u);
  surface->Unlock(nullptr);
  RECT outside{0, 0, 31, 5};
  // The right edge 31 is past the 30-pixel width.
  EXPECT_EQ(surface->Lock(&outside, &desc, DDLOCK_WAIT, nullptr), DDERR_INVALIDRECT);
  DDSURFACEDESC2 unsized{};
  // A description whose dwSize is still 0 is refused.
  EXPECT_EQ(surface->Lock(nullptr, &unsized, DDLOCK_WAIT, nullptr), DDERR_INVALIDPARAMS);
}

TEST(SetColorKey, OnlyTheSourceKey) {
  TestHost host;
  TestDisplay display;
  auto surface = display.Surface(2, 2, [](int, int) { return 0; });
  DDCOLORKEY key{0x07E0, 0x07E0};
  EXPECT_EQ(surface->SetColorKey(0x2, &key), DDERR_UNSUPPORTED);  // destination key
  EXPECT_FALSE(surface->HasColorKey());
  ASSERT_EQ(surface->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
  EXPECT_TRUE(surface->HasColorKey());
  EXPECT_EQ(surface->ColorKey(), 0x07E0);
  // A null key removes the source key.
  EXPECT_EQ(surface->SetColorKey(DDCKEY_SRCBLT, nullptr), DD_OK);
  EXPECT_FALSE(surface->HasColorKey());
}
