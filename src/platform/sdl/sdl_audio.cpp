// The SDL host's audio device. Silent until the audio stand-in is built.
#include "platform/sdl/sdl_host.h"

bool SdlHost::OpenAudio() { return false; }
void SdlHost::CloseAudio() {}
HostSound* SdlHost::LoadMusic(const std::string&) { return nullptr; }
HostSound* SdlHost::LoadEffect(const std::string&) { return nullptr; }
void SdlHost::FreeSound(HostSound*) {}
void SdlHost::PlayMusic(HostSound*, bool) {}
void SdlHost::PlayEffect(HostSound*, float) {}
void SdlHost::StopAllSound() {}
