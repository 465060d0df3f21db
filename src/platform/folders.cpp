/*
 * Gathers the environment and the paths of the process into FolderInputs, then picks the data and
 * capture folders from those values alone. The file system is consulted only to test for
 * Level/Level.dat and to read user-dirs.dirs. FoldersLine renders the result and names an empty
 * folder as the working directory.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // Unset and set-to-empty both give an empty string, which the rest of the code treats as unset.
  return value ? value : "";
}

// Relative values are taken from the working directory.
std::string Absolute(const std::string& path, const FolderInputs& in) {
  // An absolute value replaces the working directory under operator/: with workingDir /g, "caps"
  // gives /g/caps and "/tmp/x" stays /tmp/x.
  return (fs::path(in.workingDir) / path).lexically_normal().string();
}

// XDG_PICTURES_DIR from a user-dirs.dirs file: a shell assignment of a quoted
// "$HOME/..." or absolute path. Empty when the file does not give one.
std::string PicturesFromUserDirs(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  std::string line;
  std::string found;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    // Skips unquoted values and ignores any text after the closing quote, so "$HOME/Bilder" yields
    // home + /Bilder.
    if (value.size() < 2 || value.front() != '"' || value.find('"', 1) == std::string::npos) continue;
    value = value.substr(1, value.find('"', 1) - 1);
    std::string path;
    // The length test keeps $HOMEX from counting as $HOME.
    if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
      path = home + value.substr(5);
    } else if (value.front() == '/') {
      path = value;
    } else {
      continue;
    }
    found = path;  // the last assignment wins, as in the shell
  }
  return found;
}

}  // namespace

const char* InstalledDataFromExecutable() { return TARNELLO_DATA_FROM_EXECUTABLE; }

FolderInputs FolderInputsOfThisProcess() {
  FolderInputs in;
  in.dataVariable = Variable("TARNELLO_DATA");
  in.capturesVariable = Variable("TARNELLO_CAPTURES");
  in.configHome = Variable("XDG_CONFIG_HOME");
  in.home = Variable("HOME");
  if (in.home.empty()) {
    if (const passwd* user = getpwuid(getuid())) in.home = user->pw_dir ? user->pw_dir : "";
  }
  // The error_code overloads do not throw; on failure they give an empty path, which leaves
  // workingDir or executable empty.
  std::error_code error;
  in.workingDir = fs::current_path(error).string();
  in.executable = fs::read_symlink("/proc/self/exe", error).string();
  return in;
}

GameFolders ResolveFolders(const FolderInputs& in) {
  GameFolders folders;
  // Set only when the working directory holds the data; it keeps captures empty, which also means
  // the working directory.
  bool oldWay = false;
  if (!in.dataVariable.empty()) {
    folders.data = Absolute(in.dataVariable, in);
  } else if (fs::is_regular_file(fs::path(in.workingDir) / "Level" / "Level.dat")) {
    oldWay = true;
  } else if (!in.executable.empty()) {
    // When no executable is known, data stays empty, which also means the working directory.
    folders.data = (fs::path(in.executable).parent_path() / InstalledDataFromExecutable()).lexically_normal().string();
  }

  if (!in.capturesVariable.empty()) {
    folders.captures = Absolute(in.capturesVariable, in);
  } else if (!oldWay && !in.home.empty()) {
    // A relative XDG_CONFIG_HOME is not valid and counts as unset.
    const std::string config = in.configHome.rfind('/', 0) == 0 ? in.configHome : in.home + "/.config";
    std::string pictures = PicturesFromUserDirs(config + "/user-dirs.dirs", in.home);
    if (pictures.empty()) pictures = in.home + "/Pictures";
    folders.captures = (fs::path(pictures) / "Tarnello").lexically_normal().string();
  }
  return folders;
}

std::string FoldersLine(const GameFolders& folders, const std::string& workingDir) {
  auto shown = [&workingDir](const std::string& folder) {
    return folder.empty() ? workingDir + " (the working directory)" : folder;
  };
  return "tarnello: data from " + shown(folders.data) + "; captures to " + shown(folders.captures);
}
