// A game on the scripted host, run in a scratch folder that holds a short music
// file and a click file. Whatever audio the test left is let go at the end.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "support/test_host.h"
#include "support/wav_fixture.h"
#include "support/working_dir.h"

inline constexpr const wchar_t* kClickPath = L"Sound\\Button.aud";

// How many music objects are alive, for leak checks.
struct LiveMusicObjects {
  int loaders, performances, segments, paths, buffers;
  static LiveMusicObjects Now() {
    return {Unknown::LiveCount("IDirectMusicLoader8"), Unknown::LiveCount("IDirectMusicPerformance8"),
            Unknown::LiveCount("IDirectMusicSegment8"), Unknown::LiveCount("IDirectMusicAudioPath8"),
            Unknown::LiveCount("IDirectSound3DBuffer")};
  }
  bool operator==(const LiveMusicObjects&) const = default;
};

inline void PrintTo(const LiveMusicObjects& o, std::ostream* out) {
  *out << "{loaders " << o.loaders << ", performances " << o.performances << ", segments " << o.segments
       << ", paths " << o.paths << ", buffers " << o.buffers << "}";
}

class AudioTest : public ::testing::Test {
 public:
  AudioTest() : cwd_(dir_.path()) {
    dir_.Write("Sound/BkGnd.mus", ToneWav(400, 100, 8000));
    dir_.Write("Sound/Button.aud", ToneWav(1000, 50, 8000));
  }
  ~AudioTest() override { game.ReleaseAudio(); }

  // The audio steps of the game's set-up: the music, then the click.
  HRESULT SetUpAudio() {
    const HRESULT music = game.InitMusic();
    return FAILED(music) ? music : game.InitSound(kClickPath, game.clickSound);
  }

  void WriteSoundFile(const std::string& name, const std::string& content) { dir_.Write("Sound/" + name, content); }
  void RemoveSoundFile(const std::string& name) { std::filesystem::remove(dir_.path() / "Sound" / name); }

  TestHost host;
  const LiveMusicObjects before = LiveMusicObjects::Now();
  ScratchDir dir_;
  WorkingDir cwd_;
  Game game;
};
