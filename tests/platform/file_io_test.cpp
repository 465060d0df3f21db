// Files the game writes: created new or replacing, written, and named only
// when closed whole; never over an existing file unless replacing was asked
// for; and the reason of every failure.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "support/folder_names.h"
#include "support/scoped_folders.h"
#include "support/test_host.h"
#include "support/working_dir.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty string.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opens for writing only, with no sharing. It defaults to CREATE_NEW, the mode that refuses any
// existing name.
HANDLE Create(const char* name, DWORD disposition = CREATE_NEW) {
  return CreateFileA(name, GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// True only when the call succeeds and every byte was taken. A short write counts as a failure.
bool Write(HANDLE file, const std::string& bytes) {
  DWORD written = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

// FormatMessageA returns the text's length, which is 0 for a code with no message. So an unknown
// code gives "", as the last check of RefusalsGiveTheirReason relies on.
std::string Words(DWORD code) {
  char words[256];
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, words,
                     sizeof words, nullptr);
  return std::string(words, length);
}

// cwd is declared after scratch, so it is built from a folder that already exists. On teardown it
// restores the working directory before scratch is removed.
class FileIo : public ::testing::Test {
 protected:
  TestHost host;
  ScratchDir scratch;
  WorkingDir cwd{scratch.path()};
};

TEST_F(FileIo, BytesShowUnderTheNameOnlyOnceTheFileIsClosed) {
  HANDLE file = Create("Shots\\new.bmp");
  EXPECT_EQ(file, INVALID_HANDLE_VALUE) << "no folder Shots";
  fs::create_directory("Shots");
  file = Create("Shots\\new.bmp");
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(Write(file, "new"));
  EXPECT_TRUE(Write(file, "!"));
  // While the file is open the bytes go to one hidden file named ".new.bmp." plus a suffix, in the
  // same folder. Only the close puts them under the real name.
  EXPECT_FALSE(fs::exists("Shots/new.bmp"));
  ASSERT_EQ(NamesIn("Shots").size(), 1u);
  EXPECT_EQ(NamesIn("Shots")[0].rfind(".new.bmp.", 0), 0u) << "a hidden name beside it: " << NamesIn("Shots")[0];
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(Contents("Shots/new.bmp"), "new!");
  EXPECT_EQ(NamesIn("Shots"), std::vector<std::string>{"new.bmp"});

  // A second close reports ERROR_INVALID_HANDLE, and a write on the closed handle fails and
  // reports 0 bytes written.
  EXPECT_FALSE(CloseHandle(file)) << "closed already";
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  DWORD written = 99;
  EXPECT_FALSE(WriteFile(file, "x", 1, &written, nullptr));
  EXPECT_EQ(written, 0u);
}

TEST_F(FileIo, CreateNewNeverTakesTheNameOfAnythingThere) {
  scratch.Write("file.bmp", "old");
  fs::create_directory("folder.bmp");
  fs::create_symlink("nowhere", "dangling.bmp");
  // An existing file, a folder and a symlink to nothing all count as taken. Each is refused with
  // ERROR_FILE_EXISTS.
  for (const char* name : {"file.bmp", "folder.bmp", "dangling.bmp"}) {
    SCOPED_TRACE(name);
    // Cleared first, so the check sees only this call's error.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(Create(name), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  }
  EXPECT_EQ(Contents("file.bmp"), "old");
  EXPECT_EQ(NamesIn("."), (std::vector<std::string>{"dangling.bmp", "file.bmp", "folder.bmp"}));
}

// Another program may take the name while the file is being written: the file
// then gets no name, and what the other wrote stays.
TEST_F(FileIo, ANameTakenWhileWritingIsLeftAsTheOtherWroteIt) {
  HANDLE file = Create("GAME0.bmp");
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(Write(file, "mine"));
  scratch.Write("GAME0.bmp", "theirs");
  // The close finds the name taken and fails with ERROR_FILE_EXISTS. Its own hidden file is
  // removed too, since only GAME0.bmp remains.
  EXPECT_FALSE(CloseHandle(file));
  EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
  EXPECT_EQ(Contents("GAME0.bmp"), "theirs");
  EXPECT_EQ(NamesIn("."), std::vector<std::string>{"GAME0.bmp"});
}

TEST_F(FileIo, CreateAlwaysReplaces) {
  scratch.Write("old.bmp", "a much longer old content");
  HANDLE file = Create("old.bmp", CREATE_ALWAYS);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(Write(file, "new"));
  // Until the close, the old content stays whole even though the new content is shorter.
  EXPECT_EQ(Contents("old.bmp"), "a much longer old content") << "until closed";
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(Contents("old.bmp"), "new");
}

// A file that could not be written whole gets no name, leaves no temporary
// file, and the reason stays for the caller.
TEST_F(FileIo, AFailedWriteLeavesNothing) {
  HANDLE file = Create("a.bmp");
  EXPECT_TRUE(Write(file, "abc"));
  // Only the next WriteFile fails. The earlier "abc" was accepted.
  host.FailOnce("WriteFile");
  DWORD written = 99;
  EXPECT_FALSE(WriteFile(file, "def", 3, &written, nullptr));
  EXPECT_EQ(written, 0u);
  const DWORD reason = GetLastError();
  EXPECT_NE(reason, ERROR_SUCCESS);
  EXPECT_FALSE(CloseHandle(file));
  // The close fails too, but keeps the write's reason instead of putting its own in its place.
  EXPECT_EQ(GetLastError(), reason);
  EXPECT_TRUE(NamesIn(".").empty());


  // A file system that takes only part of the bytes: a file size limit.
  file = Create("b.bmp");
  // Lowers the file size limit to 2 bytes so the kernel takes only part of the write. SIGXFSZ,
  // which by default ends the process on such a write, is ignored meanwhile.
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 2;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool whole = WriteFile(file, "abc", 3, &written, nullptr);
  // Both are restored straight after the write, before any check, so the rest of the test and
  // later tests write with the usual limit.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(whole);
  // The 2 bytes that fit are reported as written, yet the write still fails, and its reason reads
  // as EFBIG.
  EXPECT_EQ(written, 2u);
  EXPECT_EQ(Words(GetLastError()), std::strerror(EFBIG));
  EXPECT_FALSE(CloseHandle(file));
  EXPECT_TRUE(NamesIn(".").empty());
}

TEST_F(FileIo, RefusalsGiveTheirReason) {
  struct Case {
    const char* name;
    std::function<HANDLE()> create;
    std::string words;
  } cases[] = {
      {"no such folder", [] { return Create("missing\\a.bmp"); }, std::string(std::strerror(ENOENT))},
      {"a file where the folder should be",
       [this] {
         scratch.Write("plain", "");
         return Create("plain\\a.bmp");
       },
       std::string(std::strerror(ENOTDIR))},
      {"opening an existing file is not offered",
       [] { return CreateFileA("a.bmp", GENERIC_WRITE, 0, nullptr, 3 /* open existing */, 0, nullptr); },
       std::string(std::strerror(EINVAL))},
      {"the host refuses",
       [this] {
         host.FailOnce("CreateFileA");
         return Create("a.bmp");
       },
       std::string(std::strerror(EIO))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(c.create(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(Words(GetLastError()), c.words);
    // Guards against a pass in which both the reason and the expected words are empty.
    EXPECT_FALSE(c.words.empty());
  }
  EXPECT_FALSE(fs::exists("a.bmp"));
  EXPECT_EQ(Words(ERROR_FILE_EXISTS), std::strerror(EEXIST));
  EXPECT_EQ(Words(12345), "") << "a code of no known reason";
}

TEST_F(FileIo, AClosingTheHostRefusesNamesNothing) {
  HANDLE file = Create("a.bmp");
  EXPECT_TRUE(Write(file, "abc"));
  host.FailOnce("CloseHandle");
  EXPECT_FALSE(CloseHandle(file));
  EXPECT_TRUE(NamesIn(".").empty());
  // The handle is freed even when the host refuses the close.
  EXPECT_FALSE(CloseHandle(file)) << "the handle is gone all the same";
}

// The capture folder is made, with its parents, on the first file written
// into it; the working directory never is.
TEST_F(FileIo, TheCaptureFolderIsMadeOnTheFirstFile) {
  const fs::path folder = scratch.path() / "home" / "Pictures" / "Tarnello";
  // The second entry names the capture folder, three levels below a home that does not yet exist.
  ScopedFolders folders({"", folder.string()});
  EXPECT_FALSE(fs::exists(folder));
  HANDLE file = Create("GAME0.bmp");
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(Write(file, "picture"));
  EXPECT_TRUE(CloseHandle(file));
  EXPECT_EQ(Contents(folder / "GAME0.bmp"), "picture");
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"GAME0.bmp"});

  // A plain file stands where a parent folder must be made, so creating the folder fails with
  // ENOTDIR.
  scratch.Write("blocked", "a file, not a folder");
  ScopedFolders blocked({"", (scratch.path() / "blocked" / "Tarnello").string()});
  EXPECT_EQ(Create("GAME0.bmp"), INVALID_HANDLE_VALUE);
  EXPECT_EQ(Words(GetLastError()), std::string(std::strerror(ENOTDIR)));
}

}  // namespace
