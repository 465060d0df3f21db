// Broken sound files on the real game: the game binary, on SDL's dummy video
// and audio drivers, in a copy of its data with one sound file replaced. Each
// must end the game at start-up with the message of a missing file, the status
// of a failed set-up and one line saying what is wrong with the file: no
// crash, no hang, no flood of log lines. The files are the ones that once
// crashed the game (SIGFPE in the WAV decoder), flooded its log and hung it
// (the MIDI decoder), or made it ask for 4 GB.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/game_data.h"
#include "support/wav_fixture.h"
#include "support/working_dir.h"

namespace {

struct Ended {
  bool exited = false;  // of its own accord, with `status`
  int status = -1;
  int signal = 0;
  long milliseconds = 0;
  std::string err;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the game in `dir`. A game still running after the limit is a hang: it
// is killed and reported so.
Ended RunGame(const std::filesystem::path& dir) {
  constexpr auto kLimit = std::chrono::seconds(30);
  const std::filesystem::path err = dir / "game.err";
  // The environment is made before the fork: the child only opens files and
  // starts the game.
  std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                  "LSAN_OPTIONS=suppressions=" +
                                      (std::filesystem::path(TARNELLO_DATA_DIR) / "../tests/e2e/lsan.supp").string()};
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    if (!entry.starts_with("SDL_VIDEODRIVER=") && !entry.starts_with("SDL_AUDIODRIVER=") &&
        !entry.starts_with("LSAN_OPTIONS="))
      env.emplace_back(entry);
  }
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char name[] = "tarnello";
  char* argv[] = {name, nullptr};
  const auto start = std::chrono::steady_clock::now();
  const pid_t game = fork();
  if (game == 0) {
    const int out = open((dir / "game.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || errFd < 0 || chdir(dir.c_str()) != 0) _exit(120);
    dup2(out, 1);
    dup2(errFd, 2);
    execve(TARNELLO_GAME_BINARY, argv, envp.data());
    _exit(121);
  }
  Ended ended;
  int status = 0;
  while (waitpid(game, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() - start > kLimit) {
      kill(game, SIGKILL);
      waitpid(game, &status, 0);
      ADD_FAILURE() << "the game was still running after " << kLimit.count() << " s";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ended.milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  ended.exited = WIFEXITED(status);
  ended.status = ended.exited ? WEXITSTATUS(status) : -1;
  ended.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  ended.err = ReadFile(err);
  return ended;
}

constexpr char kMusicBox[] = "BkGnd Music: BkGnd.mus not found,  Program will now quit\n";
constexpr char kClickBox[] = "Game: Media not found, sample will now quit\n";

TEST(BadSoundFiles, EachEndsTheGameWithTheMessageOfAMissingFileAndItsReason) {
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
    const char* box;
    const char* reason;
  } cases[] = {
      {"a WAV of 0 channels as the music", "Sound/BkGnd.mus", ZeroChannelWav(), kMusicBox, "WAV with 0 channels"},
      {"a WAV of 0 channels as the click", "Sound/Button.aud", ZeroChannelWav(), kClickBox, "WAV with 0 channels"},
      {"a MIDI header before WAV-like bytes", "Sound/BkGnd.mus", MidiHeadedFile(), kMusicBox,
       "not an Ogg Vorbis or PCM WAV file"},
      {"a WAV claiming 4 GB of data", "Sound/BkGnd.mus", FourGigabyteWav(), kMusicBox,
       "WAV data longer than the file"},
      {"an empty music file", "Sound/BkGnd.mus", "", kMusicBox, "empty file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    WriteGameData(dir);
    WriteLevel(dir, kStartLevel);
    dir.Write(c.file, c.bytes);
    const Ended ended = RunGame(dir.path());
    EXPECT_TRUE(ended.exited) << "ended by signal " << ended.signal;
    EXPECT_EQ(ended.status, 2);
    EXPECT_NE(ended.err.find(c.box), std::string::npos) << ended.err;
    EXPECT_NE(ended.err.find(std::string("cannot load ") + c.file + ": " + c.reason + "\n"), std::string::npos)
        << ended.err;
    EXPECT_LT(ended.err.size(), 4096u) << "a flood of log lines";
    std::printf("%-40s status %d after %ld ms, %zu bytes on stderr\n", c.what, ended.status, ended.milliseconds,
                ended.err.size());
  }
}

}  // namespace
