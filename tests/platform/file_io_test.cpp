// Files the game writes: created or replaced, written, closed, deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/file_io.h"
#include "support/test_host.h"
#include "support/working_dir.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

HANDLE Create(const char* name) {
  return CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(FileIo, CreateAlwaysReplacesAndWritesInOrder) {
  TestHost host;
  ScratchDir scratch;
  WorkingDir cwd(scratch.path());
  scratch.Write("Shots/old.bmp", "a much longer old content");
  HANDLE file = Create("Shots\\old.bmp");
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 99;
  EXPECT_TRUE(WriteFile(file, "new", 3, &written, nullptr));
  EXPECT_EQ(written, 3u);
  EXPECT_TRUE(WriteFile(file, "!", 1, &written, nullptr));
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(Contents(scratch.path() / "Shots" / "old.bmp"), "new!");

  EXPECT_FALSE(CloseHandle(file)) << "closed already";
  EXPECT_FALSE(WriteFile(file, "x", 1, &written, nullptr));
  EXPECT_EQ(written, 0u);
  EXPECT_TRUE(DeleteFileA("Shots\\old.bmp"));
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "Shots" / "old.bmp"));
  EXPECT_FALSE(DeleteFileA("Shots\\old.bmp"));
}

TEST(FileIo, RefusalsAndFaults) {
  TestHost host;
  ScratchDir scratch;
  WorkingDir cwd(scratch.path());
  EXPECT_EQ(Create("missing\\folder.bmp"), INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateFileA("a.bmp", GENERIC_WRITE, 0, nullptr, 3 /* open existing */, 0, nullptr), INVALID_HANDLE_VALUE);
  host.FailOnce("CreateFileA");
  EXPECT_EQ(Create("a.bmp"), INVALID_HANDLE_VALUE);
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "a.bmp"));

  HANDLE file = Create("a.bmp");
  DWORD written = 99;
  host.FailOnce("WriteFile");
  EXPECT_FALSE(WriteFile(file, "abc", 3, &written, nullptr));
  EXPECT_EQ(written, 0u);
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(Contents(scratch.path() / "a.bmp"), "");
}

}  // namespace
