/*
 * Sets up the fuzz targets' working copy of the data folder and libFuzzer arguments that still
 * work after the directory changes. EnterScratchData makes path arguments absolute while the start
 * folder is current, adds an artifact prefix there if none was given, then builds the static
 * ScratchData, which copies the data and enters it. WriteScratchFile writes inputs relative to
 * that copy.
 */
#include "scratch_data.h"

#include <sanitizer/common_interface_defs.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
class ScratchData {
 public:
  ScratchData() {
    std::string pattern = (fs::temp_directory_path() / "tarnello-fuzz-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, so the string then holds the new folder's
    // name.
    if (!mkdtemp(pattern.data())) FuzzFault("scratch data", "cannot make a folder under /tmp");
    path_ = pattern;
    fs::copy(TARNELLO_DATA_DIR, path_, fs::copy_options::recursive);
    fs::current_path(path_);
  }
  ~ScratchData() {
    std::error_code ignored;
    // The folder is left before it is removed; errors are ignored, since a throw from a destructor
    // would end in terminate.
    fs::current_path(path_.parent_path(), ignored);
    fs::remove_all(path_, ignored);
  }

 private:
  fs::path path_;
};
}  // namespace

namespace {
// libFuzzer's flags that name a file or folder.
constexpr const char* kPathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-features_dir=",
                                      "-merge_control_file=", "-seed_inputs="};

std::string Absolute(const std::string& path) {
  // The artifact prefix ends in "/" for a folder; keep it.
  const std::string absolute = fs::absolute(path).string();
  // The slash is added back only when the absolute form dropped it.
  return !path.empty() && path.back() == '/' && absolute.back() != '/' ? absolute + "/" : absolute;
}
}  // namespace

void EnterScratchData(int* argc, char*** argv) {
  // Static, because the returned argv points into these strings after this call returns.
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  bool artifactPrefix = false;
  for (int i = 0; i < *argc; ++i) {
    std::string argument = (*argv)[i];
    // An argument after the program name that does not start with '-' is a corpus folder or an
    // input file.
    if (i > 0 && !argument.empty() && argument[0] != '-') {
      argument = Absolute(argument);
    } else {
      for (const char* flag : kPathFlags) {
        const std::string name = flag;
        // A flag with nothing after the '=' is kept as given.
        if (argument.rfind(name, 0) == 0 && argument.size() > name.size()) {
          argument = name + Absolute(argument.substr(name.size()));
          artifactPrefix = artifactPrefix || name == "-artifact_prefix=";
        }
      }
    }
    arguments.push_back(argument);
  }
  if (!artifactPrefix) arguments.push_back("-artifact_prefix=" + fs::current_path().string() + "/");
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(arguments.size());
  *argv = pointers.data();
  // Made last, so every path above was resolved against the start folder.
  static ScratchData data;
}

void WriteScratchFile(const char* relative, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(relative, "wb");
  if (!file) FuzzFault("scratch data", relative);
  // An empty input skips fwrite and leaves an empty file.
  if (size > 0 && std::fwrite(data, 1, size, file) != size) FuzzFault("scratch data", relative);
  std::fclose(file);
}

void FuzzFault(const char* target, const char* what) {
  // Through the sanitizers' report, which still reaches the log when
  // -close_fd_mask=2 silences what the game itself writes to stderr.
  __sanitizer_report_error_summary((std::string(target) + ": " + what).c_str());
  std::abort();
}
