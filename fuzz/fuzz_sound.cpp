// The sound path on the real host: the input is written as a sound file and
// loaded by the SDL host (the file's check, then the decoder), and what loads
// is played as the looping music and as a panned effect, then halted and freed.
// The mixer runs on SDL's dummy audio driver.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/sdl/sdl_host.h"
#include "scratch_data.h"

namespace {
SdlHost* g_host = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EnterScratchData(argc, argv);
  static SdlHost host;
  SetHost(&host);
  g_host = &host;
  if (!host.OpenAudio()) FuzzFault("fuzz_sound", "no mixer on the dummy driver");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteScratchFile("Sound/Fuzz.aud", data, size);
  HostSound* sound = g_host->LoadSound("Sound/Fuzz.aud");
  if (!sound) return 0;
  g_host->PlayMusic(sound, true);
  const float pan = size > 0 ? (data[0] - 128) / 128.0f : 0;
  g_host->PlayEffect(sound, pan);
  g_host->StopAllSound();
  g_host->FreeSound(sound);
  return 0;
}
