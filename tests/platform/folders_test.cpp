// Where a run reads its data and writes its captures, for every way the
// environment and the process's paths can choose them.
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/working_dir.h"

namespace fs = std::filesystem;

namespace {

class Folders : public ::testing::Test {
 protected:
  // game holds Level/Level.dat, the marker of a data folder. usr/games/tarnello stands in as the
  // executable, and elsewhere and home start empty.
  void SetUp() override {
    scratch.Write("game/Level/Level.dat", "0\n");
    scratch.Write("usr/games/tarnello", "");
    fs::create_directories(scratch.path() / "elsewhere");
    fs::create_directories(scratch.path() / "home");
  }
  std::string At(const std::string& relative) const { return (scratch.path() / relative).string(); }
  // A process started in `workingDir` with no TARNELLO_* variables.
  FolderInputs Inputs(const std::string& workingDir) const {
    FolderInputs in;
    in.home = At("home");
    in.workingDir = At(workingDir);
    in.executable = At("usr/games/tarnello");
    return in;
  }
  // The executable's folder joined with InstalledDataFromExecutable() and normalised. The last
  // check of the first test shows it comes to usr/share/games/tarnello.
  std::string Installed() const {
    return (fs::path(At("usr/games")) / InstalledDataFromExecutable()).lexically_normal().string();
  }

  ScratchDir scratch;
};

TEST_F(Folders, DataFolderIsTheVariableThenTheWorkingDirectoryWithItsLevelThenTheInstall) {
  struct Case {
    const char* name;
    const char* workingDir;
    std::string dataVariable;
    std::string data;
  } cases[] = {
      {"the variable, though the working directory holds the data", "game", At("elsewhere"), At("elsewhere")},
      {"the variable, relative to the working directory", "game", "../elsewhere", At("elsewhere")},
      {"the variable, naming a folder that is not there", "elsewhere", "/no/such/folder", "/no/such/folder"},
      {"the working directory holding Level/Level.dat", "game", "", ""},
      {"the install, from an unrelated folder", "elsewhere", "", Installed()},
      {"the install, from a folder with Level/ but no Level.dat", "game/Level", "", Installed()},
  };
  // An empty expected data folder means the working directory. The variable always wins, even when
  // it names a missing folder, and a relative variable is resolved against the working directory.
  // A folder with Level/ but no Level.dat does not count as data.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FolderInputs in = Inputs(c.workingDir);
    in.dataVariable = c.dataVariable;
    EXPECT_EQ(ResolveFolders(in).data, c.data);
  }
  EXPECT_EQ(Installed(), At("usr/share/games/tarnello")) << "the Debian layout";
}

TEST_F(Folders, CapturesGoToTheWorkingDirectoryOnlyWhenTheGameRunsInItsDataTheOldWay) {
  struct Case {
    const char* name;
    const char* workingDir;
    const char* dataVariable;
    const char* capturesVariable;
    std::string captures;
  } cases[] = {
      {"started in its data", "game", "", "", ""},
      {"started elsewhere", "elsewhere", "", "", At("home/Pictures/Tarnello")},
      {"data from the variable, started in the data", "game", "game", "", At("home/Pictures/Tarnello")},
      {"the variable wins over the old way", "game", "", "shots", At("game/shots")},
      {"the variable wins over the pictures", "elsewhere", "", "/tmp/shots", "/tmp/shots"},
  };
  // Empty captures means the working directory. That happens only when the game starts in its data
  // with no data variable and no captures variable. A relative captures variable, such as "shots"
  // from game, is resolved against the working directory.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FolderInputs in = Inputs(c.workingDir);
    in.dataVariable = c.dataVariable;
    in.capturesVariable = c.capturesVariable;
    EXPECT_EQ(ResolveFolders(in).captures, c.captures);
  }
}

TEST_F(Folders, PicturesFolderComesFromUserDirsWhenItNamesOne) {
  struct Case {
    const char* name;
    const char* configHome;  // relative to the scratch folder; empty: ~/.config
    const char* userDirs;    // the file's content; null: no file
    std::string pictures;
  } cases[] = {
      {"no file", "", nullptr, At("home/Pictures")},
      {"under $HOME", "", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", At("home/Bilder")},
      {"an absolute path", "", "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"/srv/pics\"\n", "/srv/pics"},
      {"in XDG_CONFIG_HOME", "config", "XDG_PICTURES_DIR=\"$HOME/Images\"\n", At("home/Images")},
      {"the last of two", "", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", At("home/B")},
      {"a relative path is not valid", "", "XDG_PICTURES_DIR=\"Pictures2\"\n", At("home/Pictures")},
      {"unquoted is not valid", "", "XDG_PICTURES_DIR=$HOME/Bilder\n", At("home/Pictures")},
      {"$HOMEWORK is not $HOME", "", "XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", At("home/Pictures")},
      {"another folder only", "", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n", At("home/Pictures")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty configHome reads ~/.config. Otherwise the case's folder under home is used and
    // passed as configHome.
    const std::string config = *c.configHome ? At(std::string("home/") + c.configHome) : At("home/.config");
    // home is wiped every round, so a user-dirs file from one case cannot leak into the next.
    fs::remove_all(At("home"));
    if (c.userDirs) scratch.Write(fs::relative(config, scratch.path()).string() + "/user-dirs.dirs", c.userDirs);
    FolderInputs in = Inputs("elsewhere");
    if (*c.configHome) in.configHome = config;
    // Only a quoted XDG_PICTURES_DIR counts, holding either an absolute path or "$HOME/..."
    // exactly. The last such line wins, and anything else falls back to home/Pictures.
    EXPECT_EQ(ResolveFolders(in).captures, c.pictures + "/Tarnello");
  }
  // A relative XDG_CONFIG_HOME is not valid: ~/.config is read instead.
  scratch.Write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
  FolderInputs in = Inputs("elsewhere");
  in.configHome = "home/.config-elsewhere";
  EXPECT_EQ(ResolveFolders(in).captures, At("home/Fotos/Tarnello"));
}

TEST_F(Folders, WithoutAnExecutableOrAHomeTheWorkingDirectoryServes) {
  FolderInputs in = Inputs("elsewhere");
  in.executable.clear();
  in.home.clear();
  // With neither an executable nor a home, both folders come out empty, which means the working
  // directory.
  EXPECT_EQ(ResolveFolders(in), GameFolders{});
}

TEST_F(Folders, TheStartUpLineNamesBothFolders) {
  // An empty folder is shown as the given working directory, followed by "(the working
  // directory)".
  EXPECT_EQ(FoldersLine(GameFolders{}, "/home/ann/tarnello/data"),
            "tarnello: data from /home/ann/tarnello/data (the working directory); "
            "captures to /home/ann/tarnello/data (the working directory)");
  EXPECT_EQ(FoldersLine(GameFolders{"/usr/share/games/tarnello", "/home/ann/Pictures/Tarnello"}, "/tmp"),
            "tarnello: data from /usr/share/games/tarnello; captures to /home/ann/Pictures/Tarnello");
}

TEST_F(Folders, ThisProcessGivesItsOwnPaths) {
  // Changes the real working directory for this test, because FolderInputsOfThisProcess reads the
  // running process.
  WorkingDir cwd(scratch.path() / "elsewhere");
  const FolderInputs in = FolderInputsOfThisProcess();
  EXPECT_EQ(in.workingDir, At("elsewhere"));
  EXPECT_EQ(in.executable, fs::read_symlink("/proc/self/exe").string());
  EXPECT_TRUE(fs::path(in.executable).is_absolute());
  EXPECT_FALSE(in.home.empty());
}

}  // namespace
