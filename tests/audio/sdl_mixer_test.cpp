// The game's audio on the real SDL2_mixer path. SDL's disk driver stands in for
// the sound card and writes what the mixer played to a raw file (16-bit stereo
// at 44100 Hz, as the mixer is opened), which the test then reads back.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

#include "app/game.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sound_file_check.h"
#include "support/wav_fixture.h"
#include "support/working_dir.h"

namespace {
// The real host with a pointer set by the test.
class PointerHost : public SdlHost {
 public:
  int x = 400, y = 300;
  void CursorPosition(int* outX, int* outY) override {
    *outX = x;
    *outY = y;
  }
};

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

void Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// 10 ms of output. 400 Hz and 1000 Hz both make whole cycles in it, so each
// shows in its own frequency bin and nowhere else.
constexpr int kWindow = 441;

struct Slice {
  double leftRms = 0, rightRms = 0;
  double left1k = 0, right1k = 0;  // amplitude of the click's 1000 Hz
  bool silent = true;
};

double Rms(const std::vector<double>& s) {
  double sum = 0;
  for (double v : s) sum += v * v;
  return std::sqrt(sum / s.size());
}

double Amplitude(const std::vector<double>& s, double cyclesPerWindow) {
  double re = 0, im = 0;
  for (size_t n = 0; n < s.size(); ++n) {
    const double phase = 2 * std::numbers::pi * cyclesPerWindow * n / s.size();
    re += s[n] * std::cos(phase);
    im += s[n] * std::sin(phase);
  }
  return 2 * std::hypot(re, im) / s.size();
}

std::vector<Slice> ReadWindows(const std::filesystem::path& raw) {
  std::ifstream in(raw, std::ios::binary);
  std::vector<std::int16_t> samples(kWindow * 2);
  std::vector<Slice> slices;
  while (in.read(reinterpret_cast<char*>(samples.data()), samples.size() * 2)) {
    std::vector<double> left, right;
    Slice w;
    for (int i = 0; i < kWindow; ++i) {
      left.push_back(samples[2 * i]);
      right.push_back(samples[2 * i + 1]);
      if (samples[2 * i] || samples[2 * i + 1]) w.silent = false;
    }
    w.leftRms = Rms(left);
    w.rightRms = Rms(right);
    w.left1k = Amplitude(left, 10);
    w.right1k = Amplitude(right, 10);
    slices.push_back(w);
  }
  return slices;
}

// The runs of sounding slices, as [first, last) pairs.
std::vector<std::pair<size_t, size_t>> SoundingRuns(const std::vector<Slice>& slices) {
  std::vector<std::pair<size_t, size_t>> runs;
  for (size_t i = 0; i < slices.size(); ++i) {
    if (slices[i].silent) continue;
    size_t end = i;
    while (end < slices.size() && !slices[end].silent) ++end;
    runs.emplace_back(i, end);
    i = end;
  }
  return runs;
}

struct Levels {
  double leftRms = 0, rightRms = 0, rightPeak1k = 0, leftPeak1k = 0;
};

Levels LevelsOf(const std::vector<Slice>& slices, size_t first, size_t last) {
  Levels l;
  double left = 0, right = 0;
  for (size_t i = first; i < last; ++i) {
    left += slices[i].leftRms * slices[i].leftRms;
    right += slices[i].rightRms * slices[i].rightRms;
    l.leftPeak1k = std::max(l.leftPeak1k, slices[i].left1k);
    l.rightPeak1k = std::max(l.rightPeak1k, slices[i].right1k);
  }
  l.leftRms = std::sqrt(left / (last - first));
  l.rightRms = std::sqrt(right / (last - first));
  return l;
}
}  // namespace

TEST(SdlMixerAudio, TheMusicLoopsAndTheClickComesFromThePointersSide) {
  ScratchDir dir;
  dir.Write("Sound/BkGnd.mus", ToneWav(400, 100, 8000));
  dir.Write("Sound/Button.aud", ToneWav(1000, 150, 8000));
  const std::filesystem::path raw = dir.path() / "mixer.raw";
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", raw.string());
  PointerHost sdl;
  SetHost(&sdl);
  {
    WorkingDir cwd(dir.path());
    Game game;
    ASSERT_EQ(game.InitMusic(), S_OK);
    ASSERT_EQ(game.InitSound(L"Sound\\Button.aud", game.clickSound), 1);
    Wait(600);
    sdl.x = 0;  // a click at the left edge, over the music
    game.PlayClickSound(game.clickSound);
    Wait(400);
    game.MusicOff();
    Wait(250);
    game.PlayClickSound(game.clickSound);  // the left edge again, alone
    Wait(400);
    sdl.x = 400;
    game.PlayClickSound(game.clickSound);  // the centre, alone
    Wait(50);
    // The right edge, while the centre's click still sounds: the click starts
    // again and must take its new place.
    sdl.x = 799;
    game.PlayClickSound(game.clickSound);
    Wait(400);
    game.ReleaseAudio();
  }
  SetHost(nullptr);

  const std::vector<Slice> slices = ReadWindows(raw);
  const auto runs = SoundingRuns(slices);
  ASSERT_EQ(runs.size(), 3u) << "the music, then the clicks alone: left, then centre and right";

  // The music and the first click: 100 ms of music looped for about a second
  // (more than twice is enough to tell), evenly on both sides, without a gap;
  // the click's tone only on the left.
  const auto [musicFirst, musicEnd] = runs[0];
  EXPECT_GE(musicEnd - musicFirst, 25u) << "the music did not loop";
  const Levels music = LevelsOf(slices, musicFirst + 1, musicEnd - 1);
  for (size_t i = musicFirst + 1; i + 1 < musicEnd; ++i) ASSERT_GT(slices[i].rightRms, 4000) << "window " << i;
  EXPECT_GT(music.leftPeak1k, 6000) << "the click was not mixed over the music";
  EXPECT_LT(music.rightPeak1k, 60) << "the click over the music reached the right channel";

  const Levels left = LevelsOf(slices, runs[1].first, runs[1].second);
  ASSERT_GE(runs[2].second - runs[2].first, 10u);
  const Levels right = LevelsOf(slices, runs[2].second - 10, runs[2].second);
  EXPECT_GT(left.leftRms, 4000);
  EXPECT_EQ(left.rightRms, 0) << "a click at the left edge reached the right channel";
  EXPECT_GT(right.rightRms, 4000);
  EXPECT_LT(right.leftRms, right.rightRms / 100);
  std::printf(
      "music: %zu ms, left RMS %.0f, right RMS %.0f, click over it: 1 kHz left %.0f, right %.1f\n"
      "left click alone: left RMS %.0f, right RMS %.1f; right click, restarted: left RMS %.1f, right RMS %.0f\n",
      (musicEnd - musicFirst) * 10, music.leftRms, music.rightRms, music.leftPeak1k, music.rightPeak1k,
      left.leftRms, left.rightRms, right.leftRms, right.rightRms);
}

// With no device to be had the mixer runs on the dummy driver: the game is
// silent, yet a missing or broken music file is still found out.
TEST(SdlMixerAudio, WithoutADeviceTheGameIsSilentButStillChecksItsFiles) {
  const std::string tone = ToneWav(400, 100, 8000);
  struct Case {
    const char* what;
    std::string music, click;  // empty: no file
    HRESULT musicResult, clickResult;
  } cases[] = {
      {"both files", tone, tone, S_OK, 1},
      {"no music file", "", tone, DMUS_E_LOADER_FAILEDOPEN, 0},
      {"a text file", "not a sound at all", tone, DMUS_E_LOADER_FAILEDOPEN, 0},
      {"a cut-off sound file", tone.substr(0, 30), tone, DMUS_E_LOADER_FAILEDOPEN, 0},
      {"no click file", tone, "", S_OK, DMUS_E_LOADER_FAILEDOPEN},
  };
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  PointerHost sdl;
  SetHost(&sdl);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    if (!c.music.empty()) dir.Write("Sound/BkGnd.mus", c.music);
    if (!c.click.empty()) dir.Write("Sound/Button.aud", c.click);
    WorkingDir cwd(dir.path());
    Game game;
    EXPECT_EQ(game.InitMusic(), c.musicResult);
    if (c.musicResult == S_OK) {
      EXPECT_EQ(game.InitSound(L"Sound\\Button.aud", game.clickSound), c.clickResult);
    }
    game.PlayClickSound(game.clickSound);
    game.MusicOff();
    game.MusicOn();
    // After a failure the music segment outlives the closed device until here.
    game.ReleaseAll();
  }
  SetHost(nullptr);
}

// Files that pass the check yet are broken further on, or are as small as a
// WAV can be: the real decoders either refuse them at load time or play them,
// as music and as the click, looped, halted and freed, without a crash or a
// hang. The Ogg files are the game's music cut short or damaged after its
// first page, which is all the check reads of an Ogg file.
TEST(SdlMixerAudio, FilesThatPassTheCheckAreLoadedOrRefusedCleanlyAndNeverHang) {
  const std::string ogg = [] {
    std::ifstream in(std::filesystem::path(TARNELLO_DATA_DIR) / "Sound/BkGnd.mus", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  ASSERT_GT(ogg.size(), 10000u);
  auto damaged = [&](std::size_t from, std::size_t step, char with) {
    std::string file = ogg;
    for (std::size_t i = from; i < file.size(); i += step) file[i] = with;
    return file;
  };
  auto wav8 = [](int channels, int rate, const std::string& samples) {
    std::string wav = ToneWav(440, 0, 0, rate);  // the header of a 16-bit mono WAV without samples
    wav[22] = static_cast<char>(channels);
    wav[28] = static_cast<char>((rate * channels) & 0xFF);  // byte rate: rate x block align
    wav[29] = static_cast<char>(((rate * channels) >> 8) & 0xFF);
    wav[30] = static_cast<char>(((rate * channels) >> 16) & 0xFF);
    wav[32] = static_cast<char>(channels);
    wav[34] = 8;
    wav[40] = static_cast<char>(samples.size());
    return wav + samples;
  };
  const struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"the first page alone", ogg.substr(0, 58)},
      {"cut in its headers", ogg.substr(0, 3000)},
      {"cut in half", ogg.substr(0, ogg.size() / 2)},
      {"every 97th byte after the first page flipped", damaged(58, 97, '\x5a')},
      {"zeros after the first page", damaged(58, 1, '\0')},
      {"every 97th byte of its second half flipped", damaged(ogg.size() / 2, 97, '\x5a')},
      {"one 8-bit stereo frame at 192000 Hz", wav8(2, 192000, "\x10\xf0")},
      {"three 8-bit mono samples at 8000 Hz", wav8(1, 8000, "\x80\xff\x01")},
  };
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  PointerHost sdl;
  SetHost(&sdl);
  ASSERT_TRUE(sdl.OpenAudio());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const std::string path = dir.Write("Sound/BkGnd.mus", c.file).string();
    ASSERT_NE(CheckSoundFileAt(path).type, SoundFileType::Refused) << CheckSoundFileAt(path).reason;
    HostSound* sound = sdl.LoadSound(path);
    std::printf("%-46s %s\n", c.what, sound ? "loaded and played" : "refused by the decoder");
    if (!sound) continue;
    sdl.PlayMusic(sound, true);
    Wait(150);
    sdl.PlayEffect(sound, -0.5f);
    Wait(150);
    sdl.StopAllSound();
    sdl.FreeSound(sound);
  }
  sdl.CloseAudio();
  SetHost(nullptr);
}
