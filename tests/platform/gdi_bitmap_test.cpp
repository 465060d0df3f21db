/*
 * Tests that LoadImageA turns BMP files into 16-bit RGB565 Bitmap objects and refuses anything
 * else, and that BitBlt copies between DCs clipped to both sides. Each test builds its own
 * TestHost and makes a scratch folder the working directory. It writes BMP files there with
 * BmpFile and loads them through Load. Results are checked on the Bitmap's Pixels() or on a
 * surface's PixelsOf. The last test checks that a bitmap and a surface it was copied into stay
 * apart, whichever of the two is drawn into later.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ddraw.h"
#include "platform/gdi.h"
#include "platform/gdi_objects.h"
#include "platform/rgb565.h"
#include "support/bmp_file.h"
#include "support/test_display.h"
#include "support/test_host.h"
#include "support/working_dir.h"

namespace {

// Loads from a file at the file's own size, the only way these tests load bitmaps.
HANDLE Load(const char* path) { return LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE); }

}  // namespace

TEST(LoadImage, ABmpFileBecomesAnRgb565BitmapByTruncation) {
  TestHost host;
  ScratchDir dir;
  WorkingDir in(dir.path());
  dir.Write("Tex/Menu/Pic.Tex", BmpFile(3, 2, [](int x, int y) {
              // Truncation drops the low 3, 2 and 3 bits. RGB(8,4,8) gives (1<<11)|(1<<5)|1 =
              // 0x0821, while RGB(7,3,7) truncates to 0x0000.
              const COLORREF row0[] = {RGB(0, 255, 0), RGB(255, 255, 255), RGB(7, 3, 7)};
              const COLORREF row1[] = {RGB(8, 4, 8), RGB(255, 0, 0), RGB(0, 0, 0)};
              return y == 0 ? row0[x] : row1[x];
            }));
  HANDLE handle = Load("Tex\\Menu\\Pic.Tex");
  ASSERT_NE(handle, nullptr);
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(handle, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 3);
  EXPECT_EQ(bm.bmHeight, 2);
  EXPECT_EQ(bm.bmBitsPixel, 16);
  // A handle is a GdiObject pointer. dynamic_cast confirms that this one is a Bitmap.
  const auto* bitmap = dynamic_cast<Bitmap*>(static_cast<GdiObject*>(handle));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(std::vector<std::uint16_t>(bitmap->Pixels().begin(), bitmap->Pixels().end()),
            (std::vector<std::uint16_t>{0x07E0, 0xFFFF, 0x0000, 0x0821, 0xF800, 0x0000}));
  EXPECT_EQ(DeleteObject(static_cast<HGDIOBJ>(handle)), TRUE);
}

TEST(LoadImage, NothingForFilesThatAreNoBitmap) {
  TestHost host;
  ScratchDir dir;
  WorkingDir in(dir.path());
  const std::string good = BmpFile(16, 16, RGB(1, 2, 3));
  dir.Write("empty.Tex", "");
  dir.Write("text.Tex", "Not a picture at all, just some words in a file.\n");
  dir.Write("header-only.Tex", good.substr(0, 30));
  dir.Write("truncated-pixels.Tex", good.substr(0, good.size() / 2));
  dir.Write("wav.Tex", "RIFF\x24\0\0\0WAVEfmt ");
  std::string badOffset = good;
  // Bytes 10 and 11 belong to the BMP header's pixel-data offset. Setting them to 0xFF points past
  // the end of the file.
  badOffset[10] = '\xff';
  badOffset[11] = '\xff';
  dir.Write("bad-offset.Tex", badOffset);
  std::filesystem::create_directories(dir.path() / "folder.Tex");
  for (const char* path : {"missing.Tex", "Tex\\missing.Tex", "empty.Tex", "text.Tex", "header-only.Tex",
                           "truncated-pixels.Tex", "wav.Tex", "bad-offset.Tex", "folder.Tex", ""}) {
    HANDLE handle = Load(path);
    EXPECT_EQ(handle, nullptr) << path;
    // Deletes any handle that should not have come back, so one failure does not leak into the
    // other paths.
    if (handle) DeleteObject(static_cast<HGDIOBJ>(handle));
  }
}

TEST(LoadImage, OnlyBitmapsFromFiles) {
  TestHost host;
  ScratchDir dir;
  WorkingDir in(dir.path());
  dir.Write("a.bmp", BmpFile(2, 2, RGB(0, 0, 0)));
  // Null name, type 1 (an icon), or no LR_LOADFROMFILE (a resource name) are all refused.
  EXPECT_EQ(LoadImageA(nullptr, nullptr, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
  EXPECT_EQ(LoadImageA(nullptr, "a.bmp", 1, 0, 0, LR_LOADFROMFILE), nullptr);  // an icon
  EXPECT_EQ(LoadImageA(nullptr, "a.bmp", IMAGE_BITMAP, 0, 0, 0), nullptr);     // a resource name
  // The fault hits only the next load, so the load after it succeeds.
  host.FailOnce("LoadImageA");
  EXPECT_EQ(Load("a.bmp"), nullptr);
  HANDLE handle = Load("a.bmp");
  EXPECT_NE(handle, nullptr);
  DeleteObject(static_cast<HGDIOBJ>(handle));
}

TEST(BitBlt, CopiesABitmapIntoASurfaceDCClippedToBoth) {
  TestHost host;
  ScratchDir dir;
  WorkingDir in(dir.path());
  dir.Write("p.bmp", BmpFile(4, 3, [](int x, int y) { return RGB(x * 8, y * 4, 0); }));
  HGDIOBJ bitmap = static_cast<HGDIOBJ>(Load("p.bmp"));
  ASSERT_NE(bitmap, nullptr);
  // Filled with 0xAAAA, so any pixel the copy does not reach stays visible.
  std::vector<std::uint16_t> memory(5 * 2, 0xAAAA);
  HDC target = CreateSurfaceDC(PixelView{memory.data(), 5, 2, 5});
  HDC source = CreateCompatibleDC(target);
  // The context's first bitmap is the shared stock one: deleting it does nothing,
  // and a context deleted with another bitmap selected leaks nothing.
  HGDIOBJ stock = SelectObject(source, bitmap);
  ASSERT_NE(stock, nullptr);
  DeleteObject(stock);
  // Larger than either side: only the 4 x 2 that both have is copied.
  EXPECT_EQ(BitBlt(target, 0, 0, 10, 10, source, 0, 0, SRCCOPY), TRUE);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 5; ++x) {
      // For example, x = 3 and y = 1 expect ToRgb565(24, 4, 0).
      const std::uint16_t expected = x < 4 ? ToRgb565(static_cast<BYTE>(x * 8), static_cast<BYTE>(y * 4), 0) : 0xAAAA;
      EXPECT_EQ(memory[y * 5 + x], expected) << x << "," << y;
    }
  }
  DeleteDC(source);
  DeleteObject(bitmap);
  delete target;
}

// A whole picture copied into a surface of its size may share its pixels with
// the bitmap until either is drawn into; whichever way one is drawn into, the
// other stays as it was.
TEST(BitBlt, AWholePictureCopiedIntoASurfaceStaysApartFromItsBitmap) {
  TestHost host;
  ScratchDir dir;
  WorkingDir in(dir.path());
  dir.Write("p.bmp", BmpFile(3, 2, [](int x, int y) { return RGB(x * 80, y * 100, 40); }));
  TestDisplay display;
  struct Copied {
    HGDIOBJ bitmap;
    HDC memory;
    IDirectDrawSurface7* surface;
  };
  const struct {
    const char* what;
    bool drawsSurface;
    std::function<void(Copied&)> draw;
  } cases[] = {
      {"SetPixel on the surface", true,
       [](Copied& c) {
         HDC dc = nullptr;
         ASSERT_EQ(c.surface->GetDC(&dc), DD_OK);
         SetPixel(dc, 0, 0, RGB(255, 255, 255));
         c.surface->ReleaseDC(dc);
       }},
      {"Lock on the surface", true,
       [](Copied& c) {
         DDSURFACEDESC2 desc{};
         desc.dwSize = sizeof desc;
         ASSERT_EQ(c.surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr), DD_OK);
         static_cast<std::uint16_t*>(desc.lpSurface)[0] = 0xFFFF;
         c.surface->Unlock(nullptr);
       }},
      {"Blt on the surface", true,
       [](Copied& c) {
         RECT corner{0, 0, 1, 1};
         DDBLTFX fx{sizeof(DDBLTFX), 0, 0, 0xFFFF};
         ASSERT_EQ(c.surface->Blt(&corner, nullptr, nullptr, DDBLT_COLORFILL, &fx), DD_OK);
       }},
      {"SetPixel on the bitmap", false, [](Copied& c) { SetPixel(c.memory, 0, 0, RGB(255, 255, 255)); }},
      {"BitBlt into the bitmap", false,
       [&display](Copied& c) {
         // A 1 x 1 white surface used as the source of the copy into the bitmap.
         Ref<IDirectDrawSurface7> white = display.Surface(1, 1, [](int, int) { return 0xFFFF; });
         HDC dc = nullptr;
         ASSERT_EQ(white->GetDC(&dc), DD_OK);
         BitBlt(c.memory, 0, 0, 1, 1, dc, 0, 0, SRCCOPY);
         white->ReleaseDC(dc);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Copied copied{static_cast<HGDIOBJ>(Load("p.bmp")), nullptr, nullptr};
    ASSERT_NE(copied.bitmap, nullptr);
    const auto* bitmap = static_cast<const Bitmap*>(copied.bitmap);
    // A copy of the bitmap's pixels taken before any drawing, because the Pixels() view itself
    // would change with the bitmap.
    const std::vector<std::uint16_t> picture(bitmap->Pixels().begin(), bitmap->Pixels().end());
    // Filled with 0x1234, so the later comparison shows the blit really replaced every pixel.
    Ref<IDirectDrawSurface7> surface = display.Surface(3, 2, [](int, int) { return 0x1234; });
    copied.surface = surface.get();
    HDC dc = nullptr;
    ASSERT_EQ(surface->GetDC(&dc), DD_OK);
    copied.memory = CreateCompatibleDC(dc);
    SelectObject(copied.memory, copied.bitmap);
    // Copies the whole picture at its own size, the case in which the surface and the bitmap may
    // share pixels.
    ASSERT_EQ(BitBlt(dc, 0, 0, 3, 2, copied.memory, 0, 0, SRCCOPY), TRUE);
    surface->ReleaseDC(dc);
    EXPECT_EQ(PixelsOf(*surface), picture);

    c.draw(copied);
    // Every drawing function whitens only pixel 0, so `drawn` is the picture with pixel 0 set to
    // 0xFFFF.
    std::vector<std::uint16_t> drawn = picture;
    drawn[0] = 0xFFFF;
    // Only the side that was drawn into changes, and the other keeps the picture.
    EXPECT_EQ(PixelsOf(*surface), c.drawsSurface ? drawn : picture);
    EXPECT_EQ(std::vector<std::uint16_t>(bitmap->Pixels().begin(), bitmap->Pixels().end()),
              c.drawsSurface ? picture : drawn);
    DeleteDC(copied.memory);
    DeleteObject(copied.bitmap);
    // Deleting the DC and the bitmap leaves the surface as it was, so it does not depend on the
    // bitmap's storage.
    EXPECT_EQ(PixelsOf(*surface), c.drawsSurface ? drawn : picture);
  }
}
