#include "platform/path_map.h"

std::string MapPath(const char* gamePath) {
  std::string path = gamePath ? gamePath : "";
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

std::string MapPath(const wchar_t* gamePath) {
  // The game's wide paths are plain ASCII names; anything wider cannot name one
  // of its files and is replaced, so it never matches.
  std::string narrow;
  for (const wchar_t* p = gamePath; p && *p; ++p) {
    narrow += (*p > 0 && *p < 0x80) ? static_cast<char>(*p) : '?';
  }
  return MapPath(narrow.c_str());
}
