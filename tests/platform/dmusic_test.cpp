/*
 * Tests for the DirectMusic-style audio layer, checked against a TestHost that records what the
 * layer asks it to play. The MusicStandIn fixture writes two sound files into a scratch folder and
 * makes that folder the working directory. It then creates a loader and a performance and opens
 * audio on the performance. Its helpers load segments, create audio paths and fetch 3D buffers,
 * and each one hands every non-null object to Own so the destructor releases it. Tests drive the
 * interfaces and then read the host's fields (playingMusic, musicLoops, effectPlays, liveSounds,
 * audioOpen) or Unknown::LiveCount. The last test uses host.FailOnce to make one named operation
 * fail.
 */
#include "platform/dmusic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "support/test_host.h"
#include "support/wav_fixture.h"
#include "support/working_dir.h"

namespace {
// A performance ready to play, a loader, and a scratch folder of sound files.
class MusicStandIn : public ::testing::Test {
 public:
  // cwd_ is built from dir_'s path, which works only because dir_ is declared before cwd_.
  // Reordering the fields would read a ScratchDir that is not yet constructed. In reverse, cwd_ is
  // destroyed first, so the working directory is restored before the scratch folder goes.
  MusicStandIn() : cwd_(dir_.path()) {
    // Tone.aud is a real sound that loads. Text.aud exists but holds no sound, so the loader test
    // can tell a file that cannot be decoded from a missing one.
    dir_.Write("Sound/Tone.aud", ToneWav(440, 20, 8000));
    dir_.Write("Sound/Text.aud", "not a sound");
    void* made = nullptr;
    // The results are not checked here. The same `made` is reused for both objects, because each
    // call writes its own result into it.
    CoCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC, IID_IDirectMusicLoader8, &made);
    loader = static_cast<IDirectMusicLoader8*>(made);
    CoCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC, IID_IDirectMusicPerformance8, &made);
    performance = static_cast<IDirectMusicPerformance8*>(made);
    // Audio is opened once for every test. Tests that need a closed or device-less performance
    // call CloseDown first.
    performance->InitAudio(nullptr, nullptr, nullptr, DMUS_APATH_SHARED_STEREOPLUSREVERB, 64, DMUS_AUDIOF_ALL,
                           nullptr);
  }
  // The loaded segments, paths and buffers are released before CloseDown and before the
  // performance they came from. Objects a test created with raw calls are released by that test
  // itself.
  ~MusicStandIn() override {
    for (Unknown* object : owned_) object->Release();
    performance->CloseDown();
    performance->Release();
    loader->Release();
  }

  // Returns null when loading fails, for example for a missing file. Own skips null, so the
  // destructor never releases a failed load.
  IDirectMusicSegment8* Load(const wchar_t* path) {
    void* made = nullptr;
    loader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, path, &made);
    return Own(static_cast<IDirectMusicSegment8*>(made));
  }
  // Every path is created with the same 64 and TRUE arguments that the tests pass directly. A path
  // that fails to be created comes back null and is not owned.
  IDirectMusicAudioPath8* Path(DWORD type) {
    IDirectMusicAudioPath8* path = nullptr;
    performance->CreateStandardAudioPath(type, 64, TRUE, &path);
    return Own(path);
  }
  // Asks for buffer index 0. Only a DMUS_APATH_DYNAMIC_3D path yields one, so for any other path
  // this returns null.
  IDirectSound3DBuffer* BufferOf(IDirectMusicAudioPath8* path) {
    void* made = nullptr;
    path->GetObjectInPath(DMUS_PCHANNEL_ALL, DMUS_PATH_BUFFER, 0, GUID_NULL, 0, IID_IDirectSound3DBuffer, &made);
    return Own(static_cast<IDirectSound3DBuffer*>(made));
  }
  // Plays a secondary, queued segment on the given path. The host records it in effectPlays with a
  // pan taken from the path's 3D buffer, or centred when there is no 3D path.
  HRESULT PlayEffect(IDirectMusicSegment8* segment, IDirectMusicAudioPath8* path) {
    return performance->PlaySegmentEx(segment, nullptr, nullptr, DMUS_SEGF_SECONDARY | DMUS_SEGF_QUEUE, 0, nullptr,
                                      nullptr, path);
  }
  // Plays a primary segment with no path. The host records it as playingMusic rather than as an
  // effect.
  HRESULT PlayMusic(IDirectMusicSegment8* segment) {
    return performance->PlaySegmentEx(segment, nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr);
  }

  TestHost host;
  IDirectMusicLoader8* loader = nullptr;
  IDirectMusicPerformance8* performance = nullptr;

 private:
  // Keeps every non-null object for release and returns it unchanged, so the helpers can return
  // Own(...) directly.
  template <class T>
  T* Own(T* object) {
    if (object) owned_.push_back(object);
    return object;
  }
  ScratchDir dir_;
  WorkingDir cwd_;
  std::vector<Unknown*> owned_;
};
}  // namespace

// Presetting `made` to a non-null value makes each failing case prove that the call itself clears
// it.
TEST_F(MusicStandIn, CoCreateInstanceMakesOnlyTheLoaderAndThePerformance) {
  struct Case {
    const char* what;
    const CLSID& clsid;
    const IID& iid;
    Unknown* outer;
    DWORD context;
    HRESULT result;
    std::string made;  // the interface of the object made
  } cases[] = {
      {"loader", CLSID_DirectMusicLoader, IID_IDirectMusicLoader8, nullptr, CLSCTX_INPROC, S_OK,
       "IDirectMusicLoader8"},
      {"performance", CLSID_DirectMusicPerformance, IID_IDirectMusicPerformance8, nullptr, CLSCTX_INPROC, S_OK,
       "IDirectMusicPerformance8"},
      {"mismatched interface", CLSID_DirectMusicLoader, IID_IDirectMusicPerformance8, nullptr, CLSCTX_INPROC,
       E_NOINTERFACE, ""},
      {"a segment", CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, nullptr, CLSCTX_INPROC, E_NOINTERFACE, ""},
      {"an outer object", CLSID_DirectMusicLoader, IID_IDirectMusicLoader8, loader, CLSCTX_INPROC, E_INVALIDARG, ""},
      {"out of process", CLSID_DirectMusicLoader, IID_IDirectMusicLoader8, nullptr, 4, E_INVALIDARG, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    void* made = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(c.clsid, c.outer, c.context, c.iid, &made), c.result);
    if (c.made.empty()) {
      EXPECT_EQ(made, nullptr);
      continue;
    }
    ASSERT_NE(made, nullptr);
    // `made` holds a pointer to the exact interface that was asked for. It is cast back to that
    // interface first and only then converted to Unknown. Casting the void* straight to Unknown*
    // would be valid only if it had been stored as an Unknown*.
    Unknown* object = c.made == "IDirectMusicLoader8" ? static_cast<Unknown*>(static_cast<IDirectMusicLoader8*>(made))
                                                      : static_cast<IDirectMusicPerformance8*>(made);
    EXPECT_EQ(object->InterfaceName(), c.made);
    object->Release();
  }
}

// The missing file, the non-sound file and the folder named Sound all give the same
// DMUS_E_LOADER_FAILEDOPEN.
TEST_F(MusicStandIn, TheLoaderDecodesTheFileAndReportsOneThatCannotBe) {
  struct Case {
    const wchar_t* path;
    HRESULT result;
  } cases[] = {
      {L"Sound\\Tone.aud", S_OK},
      {L"Sound\\Missing.aud", DMUS_E_LOADER_FAILEDOPEN},
      {L"Sound\\Text.aud", DMUS_E_LOADER_FAILEDOPEN},
      {L"Sound", DMUS_E_LOADER_FAILEDOPEN},
  };
  for (const Case& c : cases) {
    void* made = reinterpret_cast<void*>(1);
    EXPECT_EQ(loader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, c.path, &made),
              c.result);
    // An object comes out exactly when the load succeeds. Every failure leaves `made` null, even
    // though it started non-null.
    EXPECT_EQ(made != nullptr, c.result == S_OK);
    if (made) static_cast<IDirectMusicSegment8*>(made)->Release();
  }
  void* made = nullptr;
  // Asking the loader for a loader class with the segment interface is refused, even for a file
  // that does decode.
  EXPECT_EQ(loader->LoadObjectFromFile(CLSID_DirectMusicLoader, IID_IDirectMusicSegment8, L"Sound\\Tone.aud", &made),
            E_NOINTERFACE);
  EXPECT_EQ(made, nullptr);
  // Every segment loaded here was released again, so the host counts no live sounds.
  EXPECT_EQ(host.liveSounds, 0);
}

TEST_F(MusicStandIn, ThePrimarySegmentIsTheMusicAndLoopsOnlyWhenToldTo) {
  IDirectMusicSegment8* music = Load(L"Sound\\Tone.aud");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(PlayMusic(music), S_OK);
  EXPECT_EQ(host.playingMusic, "Sound/Tone.aud");
  // A segment played without SetRepeats does not loop.
  EXPECT_FALSE(host.musicLoops);

  // Infinite repeats only take effect on the next PlaySegmentEx, so the music is played again.
  // musicStarts then counts both plays.
  EXPECT_EQ(music->SetRepeats(DMUS_SEG_REPEAT_INFINITE), S_OK);
  EXPECT_EQ(PlayMusic(music), S_OK);
  EXPECT_TRUE(host.musicLoops);
  EXPECT_EQ(host.musicStarts, 2);
  EXPECT_TRUE(host.effectPlays.empty());
}

// The pan is 2·x clamped to [-1, 1]: x = 0.125 gives 0.25, and x = -0.5 gives -1. The y of 0.4 has
// no effect, and NaN gives a centred 0.
TEST_F(MusicStandIn, A3DPositionBecomesAPanInProportionToX) {
  struct Case {
    float x;
    float pan;
  } cases[] = {
      {-0.5f, -1}, {-0.25f, -0.5f}, {0, 0}, {0.125f, 0.25f}, {0.5f, 1},
      // Beyond the screen's edges the pan stays full on that side.
      {-3, -1}, {std::numeric_limits<float>::infinity(), 1}, {std::nanf(""), 0},
  };
  IDirectMusicSegment8* click = Load(L"Sound\\Tone.aud");
  IDirectMusicAudioPath8* path = Path(DMUS_APATH_DYNAMIC_3D);
  IDirectSound3DBuffer* buffer = BufferOf(path);
  ASSERT_NE(buffer, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // Cleared each round, so effectPlays[0] is this round's play.
    host.effectPlays.clear();
    ASSERT_EQ(buffer->SetPosition(c.x, 0.4f, 0, DS3D_IMMEDIATE), S_OK);
    ASSERT_EQ(PlayEffect(click, path), S_OK);
    ASSERT_EQ(host.effectPlays.size(), 1u);
    EXPECT_EQ(host.effectPlays[0].path, "Sound/Tone.aud");
    EXPECT_EQ(host.effectPlays[0].pan, c.pan);
  }
  // Off a 3D path an effect sounds from the centre.
  host.effectPlays.clear();
  ASSERT_EQ(PlayEffect(click, nullptr), S_OK);
  ASSERT_EQ(PlayEffect(click, Path(DMUS_APATH_SHARED_STEREOPLUSREVERB)), S_OK);
  ASSERT_EQ(host.effectPlays.size(), 2u);
  EXPECT_EQ(host.effectPlays[0].pan, 0);
  EXPECT_EQ(host.effectPlays[1].pan, 0);
  // Effects never start music.
  EXPECT_EQ(host.playingMusic, "");
}

TEST_F(MusicStandIn, OnlyA3DPathHandsOutA3DBufferThatOutlivesThePath) {
  // A stereo path has no 3D buffer. Own ignores the null, so nothing is released twice.
  EXPECT_EQ(BufferOf(Path(DMUS_APATH_SHARED_STEREOPLUSREVERB)), nullptr);

  IDirectMusicAudioPath8* path = nullptr;
  // Created without Own, because this test releases the path itself to see whether the buffer
  // survives it.
  ASSERT_EQ(performance->CreateStandardAudioPath(DMUS_APATH_DYNAMIC_3D, 64, TRUE, &path), S_OK);
  void* made = nullptr;
  // Index 1 is not found, because each path holds only buffer index 0.
  EXPECT_EQ(path->GetObjectInPath(DMUS_PCHANNEL_ALL, DMUS_PATH_BUFFER, 1, GUID_NULL, 0, IID_IDirectSound3DBuffer,
                                  &made),
            DMUS_E_NOT_FOUND);
  EXPECT_EQ(path->GetObjectInPath(DMUS_PCHANNEL_ALL, DMUS_PATH_BUFFER, 0, GUID_NULL, 0, IID_IDirectMusicSegment8,
                                  &made),
            E_NOINTERFACE);
  ASSERT_EQ(path->GetObjectInPath(DMUS_PCHANNEL_ALL, DMUS_PATH_BUFFER, 0, GUID_NULL, 0, IID_IDirectSound3DBuffer,
                                  &made),
            S_OK);
  auto* buffer = static_cast<IDirectSound3DBuffer*>(made);
  // The count includes this buffer. Releasing the path leaves it unchanged, and releasing the
  // buffer lowers it by exactly one.
  const int buffers = Unknown::LiveCount("IDirectSound3DBuffer");
  path->Release();
  EXPECT_EQ(Unknown::LiveCount("IDirectSound3DBuffer"), buffers);
  EXPECT_EQ(buffer->SetPosition(0.1f, 0.2f, 0.3f, DS3D_IMMEDIATE), S_OK);
  buffer->Release();
  EXPECT_EQ(Unknown::LiveCount("IDirectSound3DBuffer"), buffers - 1);
}

TEST_F(MusicStandIn, StopWithNoSegmentHaltsEverythingAndCloseDownGivesTheDeviceBack) {
  IDirectMusicSegment8* music = Load(L"Sound\\Tone.aud");
  PlayMusic(music);
  // Stopping one named segment is not implemented, and the music keeps playing. Only Stop with no
  // segment halts it.
  EXPECT_EQ(performance->Stop(music, nullptr, 0, 0), E_NOTIMPL);
  EXPECT_EQ(host.playingMusic, "Sound/Tone.aud");
  EXPECT_EQ(performance->Stop(nullptr, nullptr, 0, 0), S_OK);
  EXPECT_EQ(host.playingMusic, "");

  PlayMusic(music);
  // CloseDown both stops the music and closes the audio device.
  EXPECT_EQ(performance->CloseDown(), S_OK);
  EXPECT_EQ(host.playingMusic, "");
  EXPECT_FALSE(host.audioOpen);
  // A closed-down performance plays nothing and makes no paths.
  EXPECT_EQ(PlayMusic(music), DMUS_E_NOT_INIT);
  // Preset to non-null so the check below proves the refused call clears it.
  IDirectMusicAudioPath8* path = reinterpret_cast<IDirectMusicAudioPath8*>(1);
  EXPECT_EQ(performance->CreateStandardAudioPath(DMUS_APATH_DYNAMIC_3D, 64, TRUE, &path), DMUS_E_NOT_INIT);
  EXPECT_EQ(path, nullptr);
  EXPECT_EQ(host.playingMusic, "");
}

TEST_F(MusicStandIn, WithoutAnAudioDeviceTheMusicStillLoadsAndPlaysSilently) {
  // CloseDown first, because InitAudio on an open performance returns DMUS_E_ALREADY_INITED, as
  // the second call shows.
  performance->CloseDown();
  host.audioDeviceAvailable = false;
  // With no device, InitAudio still succeeds, and loading and playing go on without a device.
  EXPECT_EQ(performance->InitAudio(nullptr, nullptr, nullptr, DMUS_APATH_SHARED_STEREOPLUSREVERB, 64,
                                   DMUS_AUDIOF_ALL, nullptr),
            S_OK);
  EXPECT_EQ(performance->InitAudio(nullptr, nullptr, nullptr, DMUS_APATH_SHARED_STEREOPLUSREVERB, 64,
                                   DMUS_AUDIOF_ALL, nullptr),
            DMUS_E_ALREADY_INITED);
  IDirectMusicSegment8* music = Load(L"Sound\\Tone.aud");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(PlayMusic(music), S_OK);
  EXPECT_EQ(Load(L"Sound\\Missing.aud"), nullptr);
}

// Each case clears the trace, arms one failure for its operation name, and expects E_FAIL, no
// object, and a trace holding only that operation. So every call traces exactly its own name once.
TEST_F(MusicStandIn, EveryOperationTracesItselfAndFailsWhenAFaultIsInjected) {
  IDirectMusicSegment8* segment = Load(L"Sound\\Tone.aud");
  IDirectMusicAudioPath8* path = Path(DMUS_APATH_DYNAMIC_3D);
  IDirectSound3DBuffer* buffer = BufferOf(path);
  void* made = nullptr;
  D3DVECTOR at{};
  struct Case {
    const char* operation;
    std::function<HRESULT()> call;
  } cases[] = {
      {"CoCreateInstance",
       [&] { return CoCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC, IID_IDirectMusicLoader8, &made); }},
      {"IDirectMusicLoader8::LoadObjectFromFile",
       [&] {
         return loader->LoadObjectFromFile(CLSID_DirectMusicSegment, IID_IDirectMusicSegment8, L"Sound\\Tone.aud",
                                           &made);
       }},
      {"IDirectMusicSegment8::Download", [&] { return segment->Download(performance); }},
      {"IDirectMusicSegment8::SetRepeats", [&] { return segment->SetRepeats(DMUS_SEG_REPEAT_INFINITE); }},
      {"IDirectMusicPerformance8::PlaySegmentEx", [&] { return PlayMusic(segment); }},
      {"IDirectMusicPerformance8::Stop", [&] { return performance->Stop(nullptr, nullptr, 0, 0); }},
      {"IDirectMusicPerformance8::CreateStandardAudioPath",
       [&] {
         IDirectMusicAudioPath8* p = nullptr;
         return performance->CreateStandardAudioPath(DMUS_APATH_DYNAMIC_3D, 64, TRUE, &p);
       }},
      {"IDirectMusicAudioPath8::GetObjectInPath",
       [&] {
         return path->GetObjectInPath(DMUS_PCHANNEL_ALL, DMUS_PATH_BUFFER, 0, GUID_NULL, 0, IID_IDirectSound3DBuffer,
                                      &made);
       }},
      {"IDirectSound3DBuffer::SetPosition", [&] { return buffer->SetPosition(0, 0, 0, DS3D_IMMEDIATE); }},
      {"IDirectSound3DBuffer::GetPosition", [&] { return buffer->GetPosition(&at); }},
      {"IDirectMusicPerformance8::CloseDown", [&] { return performance->CloseDown(); }},
      {"IDirectMusicPerformance8::InitAudio",
       [&] {
         return performance->InitAudio(nullptr, nullptr, nullptr, DMUS_APATH_SHARED_STEREOPLUSREVERB, 64,
                                       DMUS_AUDIOF_ALL, nullptr);
       }},
  };
  const int sounds = host.liveSounds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    host.ClearTrace();
    host.FailOnce(c.operation);
    // Reset each round, because the cases share `made` and an earlier successful call could
    // otherwise leave it set.
    made = nullptr;
    EXPECT_EQ(c.call(), E_FAIL);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(host.Operations(), std::vector<std::string>{c.operation});
  }
  // No failed call leaves a sound alive or starts music. Audio is still open because the failed
  // CloseDown did not close it.
  EXPECT_EQ(host.liveSounds, sounds);
  EXPECT_EQ(host.musicStarts, 0);
  EXPECT_TRUE(host.audioOpen);
}
