// The SDL host's audio device, on SDL2_mixer. The music is a Mix_Music; an
// effect is a chunk on the one channel kept for it. The mixer always runs in
// one format (SDL converts for the device), so sounds stay valid when the
// device is closed and opened again. Without a real device the mixer runs on
// SDL's dummy driver: loading and playing work the same, silently. Every file
// is checked before the mixer sees it, and decoded from the checked bytes by
// the decoder of its own type only.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/sdl_host.h"
#include "platform/sound_file_check.h"

namespace {
constexpr int kEffectChannel = 0;

struct SdlSound : HostSound {
  std::string path;
  SoundFileType type = SoundFileType::Refused;
  std::vector<std::uint8_t> bytes;  // the checked file; the music streams from it
  Mix_Music* music = nullptr;
  Mix_Chunk* chunk = nullptr;  // decoded when it first plays as an effect

  SDL_RWops* Read() const { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

  ~SdlSound() override {
    if (chunk) Mix_FreeChunk(chunk);
    if (music) Mix_FreeMusic(music);
  }
};

bool g_mixerOpen = false;

// Opens the mixer on `driver`, or on SDL's choice when it is null.
bool OpenMixerOn(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (subsystem && Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return true;
  if (subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool EnsureMixer() {
  if (g_mixerOpen) return true;
  g_mixerOpen = OpenMixerOn(nullptr);
  if (!g_mixerOpen) {
    SDL_Log("tarnello: no audio device (%s): the game runs silent", SDL_GetError());
    g_mixerOpen = OpenMixerOn("dummy");
    if (!g_mixerOpen) SDL_Log("tarnello: no mixer either (%s)", SDL_GetError());
  }
  if (g_mixerOpen) Mix_ReserveChannels(kEffectChannel + 1);
  return g_mixerOpen;
}

// The pan as channel volumes: the side the sound leans to stays at full volume,
// the other falls in proportion.
Uint8 SideVolume(float towardsSide) {
  return static_cast<Uint8>(std::lround(255 * std::clamp(1 + towardsSide, 0.0f, 1.0f)));
}
}  // namespace

bool SdlHost::OpenAudio() { return EnsureMixer(); }

void SdlHost::CloseAudio() {
  if (!g_mixerOpen) return;
  StopAllSound();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_mixerOpen = false;
}

HostSound* SdlHost::LoadSound(const std::string& path) {
  SoundFile file = CheckSoundFileAt(path);
  if (file.type == SoundFileType::Refused) {
    SDL_Log("tarnello: cannot load %s: %s", path.c_str(), file.reason.c_str());
    return nullptr;
  }
  auto* sound = new SdlSound;
  sound->path = path;
  sound->type = file.type;
  sound->bytes = std::move(file.bytes);
  // No mixer even on the dummy driver: the file can only be checked, not decoded.
  if (!EnsureMixer()) return sound;
  // Named, the type leaves every other decoder (MIDI, MOD, MP3, ...) untried.
  const Mix_MusicType type = sound->type == SoundFileType::Wav ? MUS_WAV : MUS_OGG;
  sound->music = Mix_LoadMUSType_RW(sound->Read(), type, SDL_TRUE);
  if (!sound->music) {
    SDL_Log("tarnello: cannot load %s: %s", path.c_str(), Mix_GetError());
    delete sound;
    return nullptr;
  }
  return sound;
}

void SdlHost::FreeSound(HostSound* sound) { delete sound; }

void SdlHost::PlayMusic(HostSound* music, bool loopForever) {
  auto* sound = static_cast<SdlSound*>(music);
  if (!g_mixerOpen || !sound || !sound->music) return;
  Mix_PlayMusic(sound->music, loopForever ? -1 : 0);
}

void SdlHost::PlayEffect(HostSound* effect, float pan) {
  auto* sound = static_cast<SdlSound*>(effect);
  if (!g_mixerOpen || !sound) return;
  // The chunk loader picks its decoder by the first four bytes, which the check
  // has fixed to "RIFF" (SDL's own WAV reader) or "OggS" (the Ogg decoder).
  if (!sound->chunk) sound->chunk = Mix_LoadWAV_RW(sound->Read(), SDL_TRUE);
  if (!sound->chunk) {
    SDL_Log("tarnello: cannot decode %s: %s", sound->path.c_str(), Mix_GetError());
    return;
  }
  if (std::isnan(pan)) pan = 0;
  // A channel's effects vanish when it starts anew, so the pan is set after the
  // start; the channel stays silent until then, or the mixer could play the
  // first moment of the effect unpanned.
  Mix_Volume(kEffectChannel, 0);
  if (Mix_PlayChannel(kEffectChannel, sound->chunk, 0) >= 0) {
    Mix_SetPanning(kEffectChannel, SideVolume(-pan), SideVolume(pan));
  }
  Mix_Volume(kEffectChannel, MIX_MAX_VOLUME);
}

void SdlHost::StopAllSound() {
  if (!g_mixerOpen) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
}
