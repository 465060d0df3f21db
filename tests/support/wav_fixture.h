// Small sound files that tests write for themselves: a mono 16-bit PCM WAV of
// a sine tone.
#pragma once

#include <string>

std::string ToneWav(double hertz, int milliseconds, int amplitude, int rate = 44100);
