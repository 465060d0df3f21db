// The data tools draw the board picture, check it and preview the screens with
// their own copy of the board's layout (tools/datagen/layout.py); it must be
// the game's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "rules/board_layout.h"
#include "support/source_tree.h"

namespace {

// The module's lines of the form NAME = number.
std::map<std::string, long> PlainNumbers(const std::filesystem::path& file) {
  std::map<std::string, long> numbers;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name, equals;
    long value = 0;
    if (words >> name >> equals >> value && equals == "=" && (words >> std::ws).eof()) numbers[name] = value;
  }
  return numbers;
}

TEST(BoardLayout, TheDataToolsUseTheGamesNumbers) {
  const std::filesystem::path file = SourceTree() / "tools" / "datagen" / "layout.py";
  const std::map<std::string, long> tools = PlainNumbers(file);
  const std::pair<const char*, int> game[] = {
      {"BOARD_PICTURE_LEFT", BoardPictureLeft}, {"BOARD_PICTURE_TOP", BoardPictureTop},
      {"BOARD_LEFT", BoardLeft},                {"BOARD_TOP", BoardTop},
      {"CELL", BoardCellSize},                  {"MAN_INSET", ManInset},
  };
  for (const auto& [name, value] : game) {
    const auto found = tools.find(name);
    ASSERT_NE(found, tools.end()) << file << " has no line " << name << " = <number>";
    EXPECT_EQ(found->second, value) << name;
  }
}

}  // namespace
