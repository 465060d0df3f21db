/*
 * Tests InitMusic, MusicOn and MusicOff against the traced platform calls. kMusicSetUp is the full
 * order of set-up steps, and the cases compare the trace against parts of it. They cover music
 * that is off at set-up, switching it on and off, objects the platform fails to make, music files
 * that cannot be loaded, and a release of everything made while the error box is showing.
 */
#include <functional>

#include "support/audio_fixture.h"

namespace {
// The loader is created by the first CoCreateInstance and the performance by the second, as the
// "no loader" and "no performance" faults below show. PlaySegmentEx is left out when music is off.
const std::vector<std::string> kMusicSetUp = {
    "CoCreateInstance",
    "CoCreateInstance",
    "IDirectMusicPerformance8::InitAudio",
    "IDirectMusicLoader8::LoadObjectFromFile",
    "IDirectMusicSegment8::Download",
    "IDirectMusicSegment8::SetRepeats",
    "IDirectMusicPerformance8::PlaySegmentEx",
};
}  // namespace

TEST_F(AudioTest, InitMusicStartsTheLoopingMusicInItsOrderOfSteps) {
  EXPECT_EQ(game.InitMusic(), S_OK);
  EXPECT_EQ(host.Operations(), kMusicSetUp);
  EXPECT_NE(game.musicLoader, nullptr);
  EXPECT_NE(game.performance, nullptr);
  ASSERT_NE(game.musicSegment, nullptr);
  // The segment is set to loop before it is ever played, so MusicOn later only has to play it.
  EXPECT_TRUE(game.musicSegment->LoopsForever());
  EXPECT_TRUE(host.audioOpen);
  EXPECT_EQ(host.playingMusic, "Sound/BkGnd.mus");
  EXPECT_TRUE(host.musicLoops);
  EXPECT_EQ(host.musicStarts, 1);
  EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(AudioTest, WithMusicOffAtSetUpTheMusicIsReadyButSilentUntilMusicOn) {
  game.musicOn = 0;
  EXPECT_EQ(game.InitMusic(), S_OK);
  // end() - 1 drops PlaySegmentEx: the music is loaded and set to loop, but not played.
  EXPECT_EQ(host.Operations(), std::vector<std::string>(kMusicSetUp.begin(), kMusicSetUp.end() - 1));
  EXPECT_EQ(host.playingMusic, "");
  ASSERT_NE(game.musicSegment, nullptr);
  EXPECT_TRUE(game.musicSegment->LoopsForever());

  host.ClearTrace();
  game.MusicOn();
  EXPECT_EQ(host.Operations(), std::vector<std::string>{"IDirectMusicPerformance8::PlaySegmentEx"});
  EXPECT_EQ(game.musicOn, 1);
  EXPECT_EQ(host.playingMusic, "Sound/BkGnd.mus");
  EXPECT_TRUE(host.musicLoops);
}

TEST_F(AudioTest, MusicOffStopsEverythingAndMusicOnRestartsFromTheBeginning) {
  // The switch below touches only the performance: Stop, then a replay that counts as a second
  // start.
  ASSERT_EQ(SetUpAudio(), 1);
  host.ClearTrace();

  game.MusicOff();
  EXPECT_EQ(host.Operations(), std::vector<std::string>{"IDirectMusicPerformance8::Stop"});
  EXPECT_EQ(game.musicOn, 0);
  EXPECT_EQ(host.playingMusic, "");

  game.MusicOn();
  EXPECT_EQ(game.musicOn, 1);
  EXPECT_EQ(host.playingMusic, "Sound/BkGnd.mus");
  EXPECT_EQ(host.musicStarts, 2);
  // Nothing is loaded or released by the switch.
  EXPECT_EQ(host.Operations("Release"), std::vector<std::string>{});
  EXPECT_EQ(host.Operations("Load"), std::vector<std::string>{});
}

// The fixture's fresh Game has no performance, so only the flag changes and no call is made.
TEST_F(AudioTest, MusicSwitchWithoutAPerformanceOnlyFlipsTheSwitch) {
  game.MusicOff();
  EXPECT_EQ(game.musicOn, 0);
  game.MusicOn();
  EXPECT_EQ(game.musicOn, 1);
  EXPECT_TRUE(host.trace.empty());
}

// Both cases still return S_OK with no box. Without a loader the performance is still initialised,
// but nothing is loaded. Without a performance the segment is loaded and set to repeat, but never
// downloaded or played.
TEST_F(AudioTest, InitMusicSkipsTheStepsOfAnObjectThePlatformDidNotMake) {
  struct Case {
    const char* what;
    std::function<void(TestHost&)> fault;
    std::vector<std::string> steps;
    bool segmentLoaded;
  } cases[] = {
      {"no loader", [](TestHost& h) { h.FailOnce("CoCreateInstance"); },
       {"CoCreateInstance", "CoCreateInstance", "IDirectMusicPerformance8::InitAudio"}, false},
      {"no performance", [](TestHost& h) { h.FailCall("CoCreateInstance", 2); },
       {"CoCreateInstance", "CoCreateInstance", "IDirectMusicLoader8::LoadObjectFromFile",
        "IDirectMusicSegment8::SetRepeats"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.ReleaseAudio();
    host.ClearTrace();
    c.fault(host);
    EXPECT_EQ(game.InitMusic(), S_OK);
    EXPECT_EQ(host.Operations(), c.steps);
    EXPECT_EQ(game.musicSegment != nullptr, c.segmentLoaded);
    EXPECT_EQ(host.playingMusic, "");
    EXPECT_TRUE(host.messageBoxes.empty());
  }
}

// A missing file and a non-sound file give DMUS_E_LOADER_FAILEDOPEN, while the loader's own
// refusal passes its E_FAIL through.
TEST_F(AudioTest, AMusicFileThatCannotBeLoadedIsReportedAndClosesTheAudioDown) {
  struct Case {
    const char* what;
    std::function<void(AudioTest&)> spoil;
    HRESULT result;
  } cases[] = {
      {"missing", [](AudioTest& t) { t.RemoveSoundFile("BkGnd.mus"); }, DMUS_E_LOADER_FAILEDOPEN},
      {"not a sound", [](AudioTest& t) { t.WriteSoundFile("BkGnd.mus", "no sound in here"); },
       DMUS_E_LOADER_FAILEDOPEN},
      {"refused by the loader", [](AudioTest& t) { t.host.FailOnce("IDirectMusicLoader8::LoadObjectFromFile"); },
       E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.ReleaseAudio();
    host.ClearTrace();
    host.messageBoxes.clear();
    c.spoil(*this);

    EXPECT_EQ(SetUpAudio(), c.result);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].text, "BkGnd.mus not found,  Program will now quit");
    EXPECT_EQ(host.messageBoxes[0].caption, "BkGnd Music");
    const std::vector<std::string> ops = host.Operations();
    // The first four operations are set-up steps 0 to 3, up to and including LoadObjectFromFile.
    const std::vector<std::string> afterLoad(ops.begin() + 4, ops.end());
    EXPECT_EQ(afterLoad, (std::vector<std::string>{"MessageBoxA", "IDirectMusicPerformance8::CloseDown",
                                                   "IDirectMusicLoader8::Release",
                                                   "IDirectMusicPerformance8::Release"}));
    EXPECT_EQ(game.musicLoader, nullptr);
    EXPECT_EQ(game.performance, nullptr);
    EXPECT_EQ(game.musicSegment, nullptr);
    EXPECT_FALSE(host.audioOpen);
    // The click file is never opened.
    EXPECT_EQ(host.Operations("LoadObjectFromFile").size(), 1u);
    EXPECT_EQ(LiveMusicObjects::Now(), before);
  }
}

// The box takes the focus, and the window procedure releases all audio before
// the failure path goes on: that path then finds nothing left to close.
TEST_F(AudioTest, AMusicFailureAfterTheBoxReleasedEverythingTouchesNothingMore) {
  // The hook stands in for the box taking the focus; skipping the first five operations (four
  // set-up steps and MessageBoxA) leaves only ReleaseAll's calls, and InitMusic's own close-down
  // adds none after them.
  RemoveSoundFile("BkGnd.mus");
  host.onMessageBox = [this] { game.ReleaseAll(); };
  EXPECT_EQ(game.InitMusic(), DMUS_E_LOADER_FAILEDOPEN);
  const std::vector<std::string> ops = host.Operations();
  const std::vector<std::string> afterBox(ops.begin() + 5, ops.end());
  EXPECT_EQ(afterBox, (std::vector<std::string>{"IDirectMusicPerformance8::Stop", "IDirectMusicPerformance8::CloseDown",
                                                "IDirectMusicLoader8::Release", "IDirectMusicPerformance8::Release"}));
  EXPECT_EQ(LiveMusicObjects::Now(), before);
}
