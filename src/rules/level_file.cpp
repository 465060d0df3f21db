// The start position: "Level\Level.dat", 8 lines of 8 whole numbers, read
// afresh at every new game.
//
// A read skips white space (line ends and carriage returns included) and takes
// an optional sign and a run of digits. A read that finds no number stores
// nothing and leaves the offending character for the next read, so one bad
// token leaves the rest of its row as it was; after each row's eighth read the
// rest of its line is discarded. A sign with no digit after it is taken and
// yields no number. A number beyond the 32-bit range is stored as the nearest
// 32-bit value: any value outside 0..4 is an occupied square nobody owns, so
// its exact size never matters.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "app/fatal_exit.h"
#include "app/game.h"
#include "platform/path_map.h"

namespace {
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool IsSpace(int ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }
bool IsDigit(int ch) { return ch >= '0' && ch <= '9'; }

// Puts back the character a read stopped at. End of file is nothing to put back.
void PutBack(int ch, std::FILE* file) {
  if (ch != EOF) std::ungetc(ch, file);
}

bool ReadNumber(std::FILE* file, int* value) {
  int ch = std::fgetc(file);
  while (IsSpace(ch)) ch = std::fgetc(file);
  const bool negative = ch == '-';
  if (ch == '-' || ch == '+') ch = std::fgetc(file);
  if (!IsDigit(ch)) {
    PutBack(ch, file);
    return false;
  }
  // The magnitude stops growing one past INT_MAX, which is enough for INT_MIN.
  constexpr std::int64_t limit = std::int64_t{INT_MAX} + 1;
  std::int64_t magnitude = 0;
  for (; IsDigit(ch); ch = std::fgetc(file)) {
    if (magnitude < limit) magnitude = magnitude * 10 + (ch - '0');
    if (magnitude > limit) magnitude = limit;
  }
  PutBack(ch, file);
  if (negative) {
    *value = static_cast<int>(-magnitude);
  } else {
    *value = static_cast<int>(magnitude < limit ? magnitude : INT_MAX);
  }
  return true;
}

void SkipRestOfLine(std::FILE* file) {
  int ch = std::fgetc(file);
  while (ch != EOF && ch != '\n') ch = std::fgetc(file);
}

// Opens the level file, or gives null when nothing can be read from it. A
// folder in its place opens on this system but fails its first read.
File OpenLevelFile() {
  File file(std::fopen(MapPath("Level\\Level.dat").c_str(), "r"), std::fclose);
  if (!file) return file;
  const int first = std::fgetc(file.get());
  if (first == EOF && std::ferror(file.get())) return File(nullptr, std::fclose);
  PutBack(first, file.get());
  return file;
}
}  // namespace

void Game::LoadLevel() {
  File file = OpenLevelFile();
  if (!file) {
    BoxThenReleaseThenExit("Level file can't be opened!", "Game", this);
  }
  for (auto& row : board) {
    for (int& cell : row) {
      int value = 0;
      if (ReadNumber(file.get(), &value)) cell = value;
    }
    SkipRestOfLine(file.get());
  }
}
