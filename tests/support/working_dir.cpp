/*
 * ScratchDir makes a unique temporary folder with mkdtemp, writes test files inside it, and
 * removes it with everything in it when destroyed.
 */
#include "support/working_dir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnello-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer, so pattern then names the folder it made.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // Owner permissions are restored first so a folder the test locked can still be removed; errors
  // are ignored because a destructor must not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchDir::Write(const std::string& relative, const std::string& content) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // A link to the game's own data is replaced, never written through.
  std::filesystem::remove(file);
  std::ofstream(file, std::ios::binary) << content;
  return file;
}
