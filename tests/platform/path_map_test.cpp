/*
 * Checks how game paths become host paths: backslashes become slashes, and with folders set
 * through ScopedFolders, reads are prefixed by the data folder and writes by the capture folder.
 */
#include "platform/path_map.h"

#include <gtest/gtest.h>

#include "support/scoped_folders.h"

TEST(PathMap, BackslashesBecomeFolders) {
  struct Case {
    const char* game;
    const char* host;
  } cases[] = {
      {"Level\\Level.dat", "Level/Level.dat"},
      {"Tex\\Menu\\Start.Tex", "Tex/Menu/Start.Tex"},
      {"GAME0.bmp", "GAME0.bmp"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapPath(c.game), c.host) << c.game;
    EXPECT_EQ(MapWritePath(c.game), c.host) << c.game;
  }
  EXPECT_EQ(MapPath(L"Sound\\BkGnd.mus"), "Sound/BkGnd.mus");
  // A null narrow path maps to an empty string.
  EXPECT_EQ(MapPath(static_cast<const char*>(nullptr)), "");
}

TEST(PathMap, ReadsGoUnderTheDataFolderAndWritesUnderTheCaptureFolder) {
  ScopedFolders folders({"/usr/share/games/tarnello", "/home/ann/Pictures/Tarnello/"});
  EXPECT_EQ(MapPath("Tex\\Menu\\Start.Tex"), "/usr/share/games/tarnello/Tex/Menu/Start.Tex");
  EXPECT_EQ(MapPath(L"Sound\\BkGnd.mus"), "/usr/share/games/tarnello/Sound/BkGnd.mus");
  // The capture folder is given with a trailing slash and the data folder without one; both yield
  // exactly one separator.
  EXPECT_EQ(MapWritePath("GAME0.bmp"), "/home/ann/Pictures/Tarnello/GAME0.bmp");
}
