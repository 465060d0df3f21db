// What a test finds in a folder: the names, hidden ones included, sorted; below
// it too when asked (as paths relative to the folder).
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::string> NamesIn(const std::filesystem::path& folder, bool below = false) {
  std::vector<std::string> names;
  auto add = [&](const std::filesystem::directory_entry& entry) {
    names.push_back(std::filesystem::relative(entry.path(), folder).string());
  };
  if (below) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) add(entry);
  } else {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) add(entry);
  }
  std::sort(names.begin(), names.end());
  return names;
}
