/*
 * Tests how the click is loaded by InitSound and played by PlayClickSound on the AudioTest
 * fixture, comparing the host's trace of platform calls with two fixed sequences. InitMusic runs
 * first because loading the click uses the loader and performance that it creates. Cases pick
 * steps from the sequences by index. ReleaseAudio resets the audio between cases, and host fields
 * such as effectPlays, messageBoxes and playingMusic record what was heard.
 */
#include <functional>

#include "support/audio_fixture.h"

namespace {
// Each step needs one earlier object: step 0 needs the loader, step 1 the performance, and step 2
// the audio path from step 1.
const std::vector<std::string> kClickSetUp = {
    "IDirectMusicLoader8::LoadObjectFromFile",
    "IDirectMusicPerformance8::CreateStandardAudioPath",
    "IDirectMusicAudioPath8::GetObjectInPath",
};
// Without a 3D buffer only SetPosition, index 2, is left out.
const std::vector<std::string> kClickPlay = {
    "IDirectMusicSegment8::Download",
    "GetCursorPos",
    "IDirectSound3DBuffer::SetPosition",
    "IDirectMusicPerformance8::PlaySegmentEx",
};
}  // namespace

TEST_F(AudioTest, InitSoundLoadsTheClickOntoA3DPathOfItsOwn) {
  ASSERT_EQ(game.InitMusic(), S_OK);
  host.ClearTrace();
  // A return of 1 means the click was set up.
  EXPECT_EQ(game.InitSound(kClickPath, game.clickSound), 1);
  EXPECT_EQ(host.Operations(), kClickSetUp);
  EXPECT_NE(game.clickSound.segment, nullptr);
  EXPECT_NE(game.clickSound.audioPath, nullptr);
  EXPECT_NE(game.clickSound.buffer3D, nullptr);
  // Loading the click plays nothing.
  EXPECT_TRUE(host.effectPlays.empty());
}

// With sound off, InitSound returns 0 before opening anything, so a missing click file goes
// unreported and nothing is traced.
TEST_F(AudioTest, WithSoundOffTheClickFileIsNeverOpened) {
  RemoveSoundFile("Button.aud");
  game.soundOn = 0;
  ASSERT_EQ(game.InitMusic(), S_OK);
  host.ClearTrace();
  const int sounds = host.liveSounds;

  EXPECT_EQ(game.InitSound(kClickPath, game.clickSound), 0);
  EXPECT_TRUE(host.trace.empty());
  EXPECT_EQ(game.clickSound.segment, nullptr);
  EXPECT_EQ(game.clickSound.audioPath, nullptr);
  EXPECT_EQ(game.clickSound.buffer3D, nullptr);
  EXPECT_EQ(host.liveSounds, sounds);
  EXPECT_TRUE(host.messageBoxes.empty());
}

// A missing object skips only the steps that depend on it, and InitSound still returns 1. For
// example, with no loader the segment is never loaded, yet the audio path and 3D buffer are still
// made.
TEST_F(AudioTest, InitSoundSkipsTheStepsOfAnObjectThatIsMissing) {
  struct Case {
    const char* what;
    std::function<void(AudioTest&)> spoil;
    std::vector<std::string> steps;
    bool segment, path, buffer;
  } cases[] = {
      {"no loader", [](AudioTest& t) { t.game.musicLoader->Release(), t.game.musicLoader = nullptr; },
       {kClickSetUp[1], kClickSetUp[2]}, false, true, true},
      {"no performance",
       [](AudioTest& t) {
         // CloseDown comes before Release, as in the game's own failure path shown below.
         t.game.performance->CloseDown();
         t.game.performance->Release(), t.game.performance = nullptr;
       },
       {kClickSetUp[0]}, true, false, false},
      {"no audio path", [](AudioTest& t) { t.host.FailOnce("IDirectMusicPerformance8::CreateStandardAudioPath"); },
       {kClickSetUp[0], kClickSetUp[1]}, true, false, false},
      {"no 3D buffer", [](AudioTest& t) { t.host.FailOnce("IDirectMusicAudioPath8::GetObjectInPath"); }, kClickSetUp,
       true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh audio for each case, so one case's damage cannot leak into the next.
    game.ReleaseAudio();
    ASSERT_EQ(game.InitMusic(), S_OK);
    c.spoil(*this);
    host.ClearTrace();
    EXPECT_EQ(game.InitSound(kClickPath, game.clickSound), 1);
    EXPECT_EQ(host.Operations(), c.steps);
    EXPECT_EQ(game.clickSound.segment != nullptr, c.segment);
    EXPECT_EQ(game.clickSound.audioPath != nullptr, c.path);
    EXPECT_EQ(game.clickSound.buffer3D != nullptr, c.buffer);
  }
}

// Both a missing file and one that is not a sound give DMUS_E_LOADER_FAILEDOPEN, one box, and a
// close-down of the performance and loader.
TEST_F(AudioTest, AClickFileThatCannotBeLoadedIsReportedAndStopsTheMusic) {
  struct Case {
    const char* what;
    std::function<void(AudioTest&)> spoil;
  } cases[] = {
      {"missing", [](AudioTest& t) { t.RemoveSoundFile("Button.aud"); }},
      {"not a sound", [](AudioTest& t) { t.WriteSoundFile("Button.aud", "click"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.ReleaseAudio();
    host.messageBoxes.clear();
    c.spoil(*this);
    // Spoiling the click file before InitMusic is harmless, because InitMusic loads only the music
    // file.
    ASSERT_EQ(game.InitMusic(), S_OK);
    ASSERT_EQ(host.playingMusic, "Sound/BkGnd.mus");
    host.ClearTrace();

    EXPECT_EQ(game.InitSound(kClickPath, game.clickSound), DMUS_E_LOADER_FAILEDOPEN);
    ASSERT_EQ(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].text, "Media not found, sample will now quit");
    EXPECT_EQ(host.messageBoxes[0].caption, "Game");
    EXPECT_EQ(host.Operations(),
              (std::vector<std::string>{"IDirectMusicLoader8::LoadObjectFromFile", "MessageBoxA",
                                        "IDirectMusicPerformance8::CloseDown", "IDirectMusicLoader8::Release",
                                        "IDirectMusicPerformance8::Release"}));
    EXPECT_EQ(host.playingMusic, "");
    EXPECT_FALSE(host.audioOpen);
    EXPECT_EQ(game.musicLoader, nullptr);
    EXPECT_EQ(game.performance, nullptr);
    EXPECT_EQ(game.clickSound.segment, nullptr);
    EXPECT_EQ(game.clickSound.audioPath, nullptr);
    EXPECT_EQ(game.clickSound.buffer3D, nullptr);
    // The music segment is left for the teardown that follows.
    EXPECT_NE(game.musicSegment, nullptr);
    // Restores a playable click so the next case and the fixture's teardown start whole.
    WriteSoundFile("Button.aud", ToneWav(1000, 50, 8000));
  }
}

// x maps to (x - 400) / 800 and y to (y - 300) / 600, and pan is twice x. For example, pointer
// 200, 450 gives -0.25, 0.25 and pan -0.5, and 799 gives 0.49875 and pan 0.9975.
TEST_F(AudioTest, AClickIsPlacedAtThePointerAndPlayedOverTheMusic) {
  struct Case {
    int x, y;
    D3DVECTOR position;
    float pan;
  } cases[] = {
      {0, 0, {-0.5f, -0.5f, 0}, -1},
      {400, 300, {0, 0, 0}, 0},
      {799, 599, {0.49875f, 299 * (1.0f / 600), 0}, 0.9975f},
      {200, 450, {-0.25f, 150 * (1.0f / 600), 0}, -0.5f},
  };
  ASSERT_EQ(SetUpAudio(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pointer " << c.x << ", " << c.y);
    host.cursorX = c.x;
    host.cursorY = c.y;
    host.ClearTrace();
    host.effectPlays.clear();

    game.PlayClickSound(game.clickSound);
    EXPECT_EQ(host.Operations(), kClickPlay);
    // Playing stores the pointer position in game.cursor.
    EXPECT_EQ(game.cursor, (POINT{c.x, c.y}));
    D3DVECTOR at{};
    ASSERT_EQ(game.clickSound.buffer3D->GetPosition(&at), S_OK);
    EXPECT_EQ(at.x, c.position.x);
    EXPECT_EQ(at.y, c.position.y);
    EXPECT_EQ(at.z, c.position.z);
    ASSERT_EQ(host.effectPlays.size(), 1u);
    EXPECT_EQ(host.effectPlays[0].path, "Sound/Button.aud");
    EXPECT_FLOAT_EQ(host.effectPlays[0].pan, c.pan);
    EXPECT_EQ(host.playingMusic, "Sound/BkGnd.mus");
    // The click mixes over the music without restarting it.
    EXPECT_EQ(host.musicStarts, 1);
  }
}

TEST_F(AudioTest, AClickWithoutItsObjectsIsSkipped) {
  struct Case {
    const char* what;
    std::function<void(AudioTest&)> prepare;
    std::vector<std::string> steps;
    int plays;
  } cases[] = {
      // Sound off at set-up, then on again: clicks stay silent and nothing
      // released is touched.
      {"click not loaded", [](AudioTest& t) { t.game.soundOn = 0, t.SetUpAudio(), t.game.soundOn = 1; }, {}, 0},
      {"no performance", [](AudioTest& t) { t.SetUpAudio(), t.game.ReleaseAudio(); }, {}, 0},
      {"no 3D buffer",
       [](AudioTest& t) { t.host.FailOnce("IDirectMusicAudioPath8::GetObjectInPath"), t.SetUpAudio(); },
       {kClickPlay[0], kClickPlay[1], kClickPlay[3]}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.ReleaseAudio();
    // 7, 7 and the host's 600 tell whether the pointer was read: the cursor stays 7 unless
    // GetCursorPos ran.
    game.cursor = POINT{7, 7};
    host.cursorX = 600;
    c.prepare(*this);
    host.ClearTrace();
    host.effectPlays.clear();

    game.PlayClickSound(game.clickSound);
    EXPECT_EQ(host.Operations(), c.steps);
    ASSERT_EQ(static_cast<int>(host.effectPlays.size()), c.plays);
    if (c.plays) {
      // Without a 3D buffer the click is still played, but centred.
      EXPECT_EQ(host.effectPlays[0].pan, 0.0f);
    }
    EXPECT_EQ(game.cursor.x, c.plays ? 600 : 7);
  }
}
