#include <set>
#include <string>
#include <vector>

#include "support/audio_fixture.h"

TEST_F(AudioTest, LosingTheFocusStopsAndLetsGoOfEveryAudioObject) {
  ASSERT_EQ(SetUpAudio(), 1);
  game.PlayClickSound(game.clickSound);
  host.ClearTrace();

  game.ReleaseAll();
  // The game's releases keep their order. The path also lets go of its own
  // reference to the 3D buffer, at a moment of its own choosing: only the
  // first release of each object counts here.
  std::vector<std::string> steps;
  std::set<const void*> released;
  for (const TraceEntry& e : host.trace) {
    const bool release = e.operation.ends_with("::Release");
    if (!release || released.insert(e.object).second) steps.push_back(e.operation);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"IDirectMusicPerformance8::Stop", "IDirectMusicPerformance8::CloseDown",
                                             "IDirectSound3DBuffer::Release", "IDirectMusicAudioPath8::Release",
                                             "IDirectMusicSegment8::Release", "IDirectMusicSegment8::Release",
                                             "IDirectMusicLoader8::Release", "IDirectMusicPerformance8::Release"}));
  EXPECT_EQ(host.playingMusic, "");
  EXPECT_FALSE(host.audioOpen);
  EXPECT_EQ(host.liveSounds, 0);
  EXPECT_EQ(LiveMusicObjects::Now(), before);
  host.ClearTrace();
  game.ReleaseAll();
  EXPECT_TRUE(host.trace.empty());
}

// Every loss of the focus releases all audio and every regain makes it anew:
// a thousand of them leave the same objects alive as one.
TEST_F(AudioTest, AThousandFocusLossesAndRegainsLeaveOneSetOfObjects) {
  struct Case {
    BYTE soundOn;
    int segments;  // the music, and the click when sound is on
  } cases[] = {{1, 2}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "soundOn " << int{c.soundOn});
    game.ReleaseAll();
    game.soundOn = c.soundOn;
    host.musicStarts = 0;
    ASSERT_GE(SetUpAudio(), 0);
    const LiveMusicObjects afterFirst = LiveMusicObjects::Now();
    const int soundsAfterFirst = host.liveSounds;

    for (int i = 0; i < 1000; ++i) {
      game.ReleaseAll();
      ASSERT_GE(SetUpAudio(), 0);
      host.ClearTrace();
    }
    EXPECT_EQ(LiveMusicObjects::Now(), afterFirst);
    EXPECT_EQ(host.liveSounds, soundsAfterFirst);
    EXPECT_EQ(Unknown::LiveCount("IDirectMusicSegment8") - before.segments, c.segments);
    EXPECT_EQ(host.liveSounds, c.segments);
    EXPECT_EQ(Unknown::LiveCount("IDirectMusicPerformance8") - before.performances, 1);
    EXPECT_EQ(Unknown::LiveCount("IDirectMusicLoader8") - before.loaders, 1);
    // The music restarted from its beginning at every regain.
    EXPECT_EQ(host.musicStarts, 1001);
    EXPECT_EQ(host.playingMusic, "Sound/BkGnd.mus");
    EXPECT_TRUE(host.audioOpen);
  }
}
