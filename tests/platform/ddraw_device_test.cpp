/*
 * Checks how DirectDraw objects are made and set up. DirectDrawCreate gives an IDirectDraw whose
 * QueryInterface hands out a separately counted IDirectDraw7, which needs the exclusive
 * full-screen level before SetDisplayMode, and needs the mode before a primary surface. Surface
 * creation is tested for the flipping primary with its attached back buffer, for offscreen
 * surfaces, and for descriptions that must be refused with the output cleared. Unknown::LiveCount
 * counts live objects by interface name to check references, and the TestHost traces calls and
 * fails the one named by FailOnce.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ddraw.h"
#include "support/ref.h"
#include "support/test_host.h"

namespace {

// Caps of a primary with a flip chain. PrimaryDesc pairs them with exactly one back buffer, since
// a count of two is refused below.
constexpr DWORD kFlippingPrimary = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX;

DDSURFACEDESC2 PrimaryDesc() {
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.dwBackBufferCount = 1;
  desc.ddsCaps.dwCaps = kFlippingPrimary;
  return desc;
}

DDSURFACEDESC2 OffscreenDesc(DWORD width, DWORD height) {
  DDSURFACEDESC2 desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.dwWidth = width;
  desc.dwHeight = height;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  return desc;
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros return early and so only work in
// functions returning void. The first interface is released at once, and the IDirectDraw7
// reference stands on its own.
Ref<IDirectDraw7> MakeDirectDraw7() {
  IDirectDraw* first = nullptr;
  EXPECT_EQ(DirectDrawCreate(nullptr, &first, nullptr), DD_OK);
  IDirectDraw7* dd = nullptr;
  EXPECT_EQ(first->QueryInterface(IID_IDirectDraw7, reinterpret_cast<void**>(&dd)), S_OK);
  first->Release();
  return Ref<IDirectDraw7>(dd);
}

// A DirectDraw object in the exclusive 800 x 600 x 16 mode.
Ref<IDirectDraw7> MakeDisplay() {
  Ref<IDirectDraw7> dd = MakeDirectDraw7();
  // The level is set before the mode, the order SetDisplayMode requires, as
  // TheModeNeedsExclusiveFullScreen shows.
  EXPECT_EQ(dd->SetCooperativeLevel(nullptr, 0x53), DD_OK);
  EXPECT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);
  return dd;
}

}  // namespace

TEST(DirectDraw, TheSecondInterfaceIsANewReferenceAndOthersAreRefused) {
  TestHost host;
  IDirectDraw* first = nullptr;
  ASSERT_EQ(DirectDrawCreate(nullptr, &first, nullptr), DD_OK);
  // Non-null on entry, so the refused query must write nullptr itself.
  void* out = reinterpret_cast<void*>(1);
  // An IID made up for the test that matches no interface.
  EXPECT_EQ(first->QueryInterface(IID{1, 2, 3, {}}, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  IDirectDraw7* dd = nullptr;
  ASSERT_EQ(first->QueryInterface(IID_IDirectDraw7, reinterpret_cast<void**>(&dd)), S_OK);
  ASSERT_NE(dd, nullptr);
  first->Release();
  // Releasing the first interface leaves the IDirectDraw7 alive, so each interface holds its own
  // reference.
  EXPECT_EQ(Unknown::LiveCount("IDirectDraw"), 0);
  EXPECT_EQ(Unknown::LiveCount("IDirectDraw7"), 1);
  dd->Release();
  EXPECT_EQ(Unknown::LiveCount("IDirectDraw7"), 0);
  // Each call is traced once, the refused one too, and nothing else is.
  const std::vector<std::string> ops = host.Operations();
  // A multiset ignores order but counts repeats. Both QueryInterface calls, the refused one
  // included, must be traced, and no other operation may be.
  EXPECT_EQ(std::multiset<std::string>(ops.begin(), ops.end()),
            (std::multiset<std::string>{"DirectDrawCreate", "IDirectDraw::QueryInterface", "IDirectDraw::QueryInterface",
                                        "IDirectDraw::Release", "IDirectDraw7::Release"}));
}

TEST(DirectDraw, OnlyTheGamesDisplayModeExists) {
  struct Case {
    DWORD width, height, bits;
    bool hostHasMode;
    HRESULT result;
  } cases[] = {
      {800, 600, 16, true, DD_OK},
      {800, 600, 32, true, DDERR_INVALIDMODE},
      {640, 480, 16, true, DDERR_INVALIDMODE},
      {1024, 768, 16, true, DDERR_INVALIDMODE},
      {800, 600, 16, false, DDERR_INVALIDMODE},
  };
  for (const Case& c : cases) {
    TestHost host;
    // A fresh TestHost per case, so hostHasMode sets whether the host offers the mode; without it,
    // even 800 x 600 x 16 is refused.
    host.displayModeAvailable = c.hostHasMode;
    Ref<IDirectDraw7> dd = MakeDirectDraw7();
    ASSERT_EQ(dd->SetCooperativeLevel(nullptr, 0x53), DD_OK);
    EXPECT_EQ(dd->SetDisplayMode(c.width, c.height, c.bits, 0, 0), c.result) << c.width << "x" << c.height;
  }
}

TEST(DirectDraw, TheModeNeedsExclusiveFullScreen) {
  TestHost host;
  Ref<IDirectDraw7> dd = MakeDirectDraw7();
  EXPECT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), DDERR_NOEXCLUSIVEMODE);
  // Full screen without exclusive is refused and leaves the level unset, so the mode is still
  // refused.
  EXPECT_EQ(dd->SetCooperativeLevel(nullptr, DDSCL_FULLSCREEN), DDERR_INVALIDPARAMS);
  EXPECT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), DDERR_NOEXCLUSIVEMODE);
  EXPECT_EQ(dd->SetCooperativeLevel(nullptr, DDSCL_FULLSCREEN | DDSCL_EXCLUSIVE), DD_OK);
  EXPECT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);
}

TEST(DirectDraw, EveryStepFailsWhenAFaultIsInjected) {
  TestHost host;
  // FailOnce fails only the next call to the named operation. Each step below is retried at once
  // and must then succeed, and failed creators leave their output null.
  host.FailOnce("DirectDrawCreate");
  IDirectDraw* first = nullptr;
  EXPECT_LT(DirectDrawCreate(nullptr, &first, nullptr), 0);
  EXPECT_EQ(first, nullptr);

  Ref<IDirectDraw7> dd = MakeDirectDraw7();
  host.FailOnce("IDirectDraw7::SetCooperativeLevel");
  EXPECT_LT(dd->SetCooperativeLevel(nullptr, 0x53), 0);
  ASSERT_EQ(dd->SetCooperativeLevel(nullptr, 0x53), DD_OK);
  host.FailOnce("IDirectDraw7::SetDisplayMode");
  EXPECT_LT(dd->SetDisplayMode(800, 600, 16, 0, 0), 0);
  ASSERT_EQ(dd->SetDisplayMode(800, 600, 16, 0, 0), DD_OK);
  host.FailOnce("IDirectDraw7::CreateSurface");
  DDSURFACEDESC2 desc = PrimaryDesc();
  IDirectDrawSurface7* front = nullptr;
  EXPECT_LT(dd->CreateSurface(&desc, &front, nullptr), 0);
  EXPECT_EQ(front, nullptr);
  ASSERT_EQ(dd->CreateSurface(&desc, &front, nullptr), DD_OK);
  // Keeps the primary referenced until the test ends.
  Ref<IDirectDrawSurface7> holdFront(front);
  host.FailOnce("IDirectDrawSurface7::GetAttachedSurface");
  DDSCAPS2 caps{DDSCAPS_BACKBUFFER, 0, 0, 0};
  IDirectDrawSurface7* back = nullptr;
  EXPECT_LT(front->GetAttachedSurface(&caps, &back), 0);
  EXPECT_EQ(back, nullptr);
}

TEST(DirectDraw, ThePrimarySurfaceHoldsItsBackBuffer) {
  TestHost host;
  Ref<IDirectDraw7> dd = MakeDisplay();
  DDSURFACEDESC2 desc = PrimaryDesc();
  IDirectDrawSurface7* front = nullptr;
  ASSERT_EQ(dd->CreateSurface(&desc, &front, nullptr), DD_OK);
  EXPECT_EQ(front->Width(), 800);
  EXPECT_EQ(front->Height(), 600);
  // The primary and its back buffer are created together, so two surfaces are live.
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 2);

  DDSCAPS2 other{DDSCAPS_OFFSCREENPLAIN, 0, 0, 0};
  IDirectDrawSurface7* back = nullptr;
  // Only DDSCAPS_BACKBUFFER finds the attached buffer, and the back buffer itself has nothing
  // attached.
  EXPECT_EQ(front->GetAttachedSurface(&other, &back), DDERR_NOTFOUND);
  DDSCAPS2 caps{DDSCAPS_BACKBUFFER, 0, 0, 0};
  ASSERT_EQ(front->GetAttachedSurface(&caps, &back), DD_OK);
  EXPECT_EQ(back->Width(), 800);
  IDirectDrawSurface7* none = nullptr;
  EXPECT_EQ(back->GetAttachedSurface(&caps, &none), DDERR_NOTFOUND);

  // Back buffer first, as the game releases them: both go.
  back->Release();
  // The back buffer stays live after its release because the primary still holds it; releasing the
  // primary then frees both.
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 2);
  front->Release();
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 0);

  // Primary first: the back buffer lives on with the caller's reference.
  ASSERT_EQ(dd->CreateSurface(&desc, &front, nullptr), DD_OK);
  ASSERT_EQ(front->GetAttachedSurface(&caps, &back), DD_OK);
  // GetAttachedSurface gave the caller a reference of its own, so the back buffer outlives the
  // primary until that reference is released.
  front->Release();
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 1);
  back->Release();
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 0);
}

TEST(DirectDraw, OffscreenSurfacesOfAnySize) {
  TestHost host;
  Ref<IDirectDraw7> dd = MakeDisplay();
  // Sizes include 1 x 1 and a width of 1000, wider than the 800-pixel screen. Each new surface
  // starts without a colour key.
  for (auto [w, h] : {std::pair<DWORD, DWORD>{1, 1}, {760, 27}, {800, 600}, {1000, 3}}) {
    DDSURFACEDESC2 desc = OffscreenDesc(w, h);
    IDirectDrawSurface7* surface = nullptr;
    ASSERT_EQ(dd->CreateSurface(&desc, &surface, nullptr), DD_OK);
    EXPECT_EQ(surface->Width(), static_cast<int>(w));
    EXPECT_EQ(surface->Height(), static_cast<int>(h));
    EXPECT_FALSE(surface->HasColorKey());
    surface->Release();
  }
}

TEST(DirectDraw, BadSurfaceDescriptionsAreRefused) {
  TestHost host;
  Ref<IDirectDraw7> dd = MakeDisplay();
  struct Case {
    const char* what;
    DDSURFACEDESC2 desc;
  };
  // A vector, so each case's description can be adjusted after it is built from OffscreenDesc or
  // PrimaryDesc.
  std::vector<Case> cases;
  cases.push_back({"zero width", OffscreenDesc(0, 10)});
  cases.push_back({"zero height", OffscreenDesc(10, 0)});
  cases.push_back({"huge width", OffscreenDesc(0xFFFFFFFFu, 10)});
  Case c{"wrong size field", OffscreenDesc(10, 10)};
  c.desc.dwSize = 4;
  cases.push_back(c);
  c = {"no caps flag", OffscreenDesc(10, 10)};
  c.desc.dwFlags = DDSD_WIDTH | DDSD_HEIGHT;
  cases.push_back(c);
  c = {"no width flag", OffscreenDesc(10, 10)};
  c.desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT;
  cases.push_back(c);
  c = {"a pixel format asked for", OffscreenDesc(10, 10)};
  c.desc.dwFlags |= DDSD_PIXELFORMAT;
  cases.push_back(c);
  c = {"other caps", OffscreenDesc(10, 10)};
  c.desc.ddsCaps.dwCaps = 0x800;
  cases.push_back(c);
  c = {"primary without flipping", PrimaryDesc()};
  c.desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
  c.desc.dwFlags = DDSD_CAPS;
  cases.push_back(c);
  c = {"two back buffers", PrimaryDesc()};
  c.desc.dwBackBufferCount = 2;
  cases.push_back(c);
  c = {"primary with a size", PrimaryDesc()};
  c.desc.dwFlags |= DDSD_WIDTH | DDSD_HEIGHT;
  c.desc.dwWidth = 800;
  c.desc.dwHeight = 600;
  cases.push_back(c);
  for (Case& k : cases) {
    // Non-null on entry, so each refusal must clear the output itself.
    IDirectDrawSurface7* surface = reinterpret_cast<IDirectDrawSurface7*>(1);
    EXPECT_LT(dd->CreateSurface(&k.desc, &surface, nullptr), 0) << k.what;
    EXPECT_EQ(surface, nullptr) << k.what;
  }
  IDirectDrawSurface7* surface = nullptr;
  EXPECT_EQ(dd->CreateSurface(nullptr, &surface, nullptr), DDERR_INVALIDPARAMS);
  // No refused description may leave a surface behind.
  EXPECT_EQ(Unknown::LiveCount("IDirectDrawSurface7"), 0);
}

TEST(DirectDraw, NoPrimarySurfaceBeforeTheMode) {
  TestHost host;
  Ref<IDirectDraw7> dd = MakeDirectDraw7();
  DDSURFACEDESC2 desc = PrimaryDesc();
  IDirectDrawSurface7* front = nullptr;
  // Without MakeDisplay, neither the level nor the mode is set, and the primary is refused with
  // its output left null.
  EXPECT_LT(dd->CreateSurface(&desc, &front, nullptr), 0);
  EXPECT_EQ(front, nullptr);
}
