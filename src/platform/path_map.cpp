#include "platform/path_map.h"

namespace {

GameFolders& Folders() {
  static GameFolders folders;
  return folders;
}

std::string Under(const std::string& folder, const char* gamePath) {
  std::string path = gamePath ? gamePath : "";
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (folder.empty()) return path;
  return folder.back() == '/' ? folder + path : folder + '/' + path;
}

}  // namespace

void UseFolders(const GameFolders& folders) { Folders() = folders; }

const GameFolders& FoldersInUse() { return Folders(); }

std::string MapPath(const char* gamePath) { return Under(Folders().data, gamePath); }

std::string MapPath(const wchar_t* gamePath) {
  // The game's wide paths are plain ASCII names; anything wider cannot name one
  // of its files and is replaced, so it never matches.
  std::string narrow;
  for (const wchar_t* p = gamePath; p && *p; ++p) {
    narrow += (*p > 0 && *p < 0x80) ? static_cast<char>(*p) : '?';
  }
  return MapPath(narrow.c_str());
}

std::string MapWritePath(const char* gamePath) { return Under(Folders().captures, gamePath); }
