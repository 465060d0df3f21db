// Small sound files that tests write for themselves: a mono 16-bit PCM WAV of
// a sine tone, and broken files that once crashed or hung the game.
#pragma once

#include <string>

std::string ToneWav(double hertz, int milliseconds, int amplitude, int rate = 44100);

// 48 bytes: an 8-bit WAV whose format chunk gives 0 channels.
std::string ZeroChannelWav();
// 110 bytes: a broken MIDI header ("MThd") followed by WAV-like bytes.
std::string MidiHeadedFile();
// A 16-bit mono WAV whose data chunk claims 4 GB, with 16 bytes of samples.
std::string FourGigabyteWav();
