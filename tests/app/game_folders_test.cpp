// Whole games whose data folder or capture folder is not the working
// directory: the game reads only from the one and writes only to the other;
// a data folder without the data fails with the messages of a game started in
// a folder without them; a capture folder that cannot be written costs the
// capture only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "capture/screen_capture.h"
#include "platform/dinput.h"
#include "support/folder_names.h"
#include "support/game_run.h"
#include "support/scoped_folders.h"

namespace fs = std::filesystem;

namespace {

class GameFolders : public ::testing::Test {
 protected:
  void SetUp() override { g_captureCount = 0; }
  // The run's scratch folder holds the data; the game runs elsewhere.
  GameRun run;
  ScratchDir elsewhere;
  WorkingDir cwd{elsewhere.path()};
};

TEST_F(GameFolders, TheGameReadsTheDataFolderAndWritesTheCaptureFolderOnly) {
  const fs::path pictures = elsewhere.path() / "Pictures" / "Tarnello";
  ScopedFolders folders({run.dir.path().string(), pictures.string()});
  const std::vector<std::string> data = NamesIn(run.dir.path(), true);
  run.Press(kKeyEnter).Wait(2).Press(DIK_F9).Wait(2).Press(kKeyEscape).Wait(2);
  EXPECT_EQ(run.Run(), 0);
  EXPECT_TRUE(run.host.messageBoxes.empty());
  EXPECT_EQ(run.game().board[0][1], CellBlue) << "the level was read from the data folder";
  EXPECT_EQ(fs::file_size(pictures / "GAME0.bmp"), 54u + 800 * 3 * 600);
  EXPECT_EQ(NamesIn(elsewhere.path(), true),
            (std::vector<std::string>{"Pictures", "Pictures/Tarnello", "Pictures/Tarnello/GAME0.bmp"}));
  EXPECT_EQ(NamesIn(run.dir.path(), true), data) << "nothing was written into the data";
}

TEST_F(GameFolders, ADataFolderWithoutTheDataFailsWithTheUsualMessages) {
  struct Case {
    const char* name;
    fs::path data;
    const char* text;
    const char* caption;
  } cases[] = {
      {"no such folder", elsewhere.path() / "missing", "Can't Load Tex\\BlueWins.Tex! Game is Exiting!!", "DirectDraw"},
      {"pictures and sounds but no level", run.dir.path(), "Level file can't be opened!", "Game"},
  };
  fs::remove(run.dir.path() / "Level" / "Level.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun game;
    WorkingDir away(elsewhere.path());
    ScopedFolders folders({c.data.string(), ""});
    game.Press(kKeyEnter);
    EXPECT_EQ(game.Run(), -1);
    ASSERT_EQ(game.host.messageBoxes.size(), 1u);
    EXPECT_EQ(game.host.messageBoxes[0].text, c.text);
    EXPECT_EQ(game.host.messageBoxes[0].caption, c.caption);
  }
}

TEST_F(GameFolders, ACaptureFolderThatCannotBeWrittenCostsTheCaptureOnly) {
  const fs::path blocked = elsewhere.path() / "Pictures";
  std::ofstream(blocked) << "a file, not a folder";
  ScopedFolders folders({run.dir.path().string(), (blocked / "Tarnello").string()});
  run.Press(kKeyEnter).Wait(2).Press(DIK_F9).Wait(2).Press(DIK_F9).Wait(2).ClickCell(2, 1).ClickCell(3, 2).Wait(2);
  ::testing::internal::CaptureStderr();
  const int status = run.Run();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(run.host.messageBoxes.empty());
  EXPECT_EQ(said,
            "tarnello: GAME0.bmp was not written: Not a directory\n"
            "tarnello: GAME1.bmp was not written: Not a directory\n");
  EXPECT_EQ(g_captureCount, 2);
  EXPECT_EQ(run.game().board[3][2], CellBlue) << "the game went on";
  EXPECT_EQ(NamesIn(elsewhere.path(), true), std::vector<std::string>{"Pictures"});
}

}  // namespace
