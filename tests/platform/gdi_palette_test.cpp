// Palettes on a display without one.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi_objects.h"
#include "support/test_host.h"

namespace {

// A LOGPALETTE with its entry array fixed at 16, so it can be built on the stack and cast.
struct LogPalette16 {
  WORD version;
  WORD count;
  PALETTEENTRY entries[16];
};

TEST(Palette, SystemPaletteCannotBeReadSoEntriesStayAsTheyWere) {
  TestHost host;
  HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  PALETTEENTRY entries[16] = {};
  entries[3] = PALETTEENTRY{1, 2, 3, 4};
  // The display has no system palette to read: the call returns 0, and neither the zeroed entries
  // nor the marked entry 3 change.
  EXPECT_EQ(GetSystemPaletteEntries(dc, 0, 16, entries), 0u);
  EXPECT_EQ(entries[0].peRed, 0);
  EXPECT_EQ(entries[3].peBlue, 3);
  DeleteDC(dc);
}

TEST(Palette, MadeFromALogicalPaletteSelectedAndDeleted) {
  TestHost host;
  LogPalette16 logical{0x300, 16, {}};
  logical.entries[15] = PALETTEENTRY{9, 8, 7, 0};
  HPALETTE palette = CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical));
  ASSERT_NE(palette, nullptr);
  ASSERT_EQ(palette->entries.size(), 16u);
  EXPECT_EQ(palette->entries[15].peRed, 9);

  HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_EQ(SelectPalette(dc, palette, FALSE), nullptr) << "the default palette";
  EXPECT_EQ(RealizePalette(dc), 0u);
  // Selecting again returns the palette that was selected before it.
  EXPECT_EQ(SelectPalette(dc, nullptr, TRUE), palette);
  EXPECT_EQ(RealizePalette(nullptr), GDI_ERROR);
  DeleteDC(dc);
  EXPECT_TRUE(DeleteObject(palette));

  // Version 0x200 and a count of 0 are both refused.
  for (LogPalette16 bad : {LogPalette16{0x200, 16, {}}, LogPalette16{0x300, 0, {}}}) {
    EXPECT_EQ(CreatePalette(reinterpret_cast<LOGPALETTE*>(&bad)), nullptr);
  }
  // The same valid logical palette fails once the host fails the call.
  host.FailOnce("CreatePalette");
  EXPECT_EQ(CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical)), nullptr);
}

}  // namespace
