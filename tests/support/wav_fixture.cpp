/*
 * Builds WAV files in memory as byte strings: ToneWav writes a 44-byte header followed by
 * little-endian 16-bit samples, and the broken files are written as hex or made by editing a short
 * tone.
 */
#include "support/wav_fixture.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {
// Writes the lowest byte first: Put(s, 0x1234, 2) appends 0x34 and then 0x12.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string FromHex(const char* hex) {
  std::string out;
  // Reads two hex digits per byte; a trailing odd digit is ignored.
  for (const char* p = hex; p[0] && p[1]; p += 2) out += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
  return out;
}
}  // namespace

std::string ToneWav(double hertz, int milliseconds, int amplitude, int rate) {
  // Multiplies in 64 bits: 44100 Hz for 1000 ms gives 44100000, then 44100 frames.
  const std::uint32_t frames = static_cast<std::uint32_t>(static_cast<std::int64_t>(rate) * milliseconds / 1000);
  const std::uint32_t dataBytes = frames * 2;
  std::string wav = "RIFF";
  // The RIFF size counts everything after this field: 36 header bytes plus the data.
  Put(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  Put(wav, 16, 4);
  Put(wav, 1, 2);  // PCM
  Put(wav, 1, 2);  // mono
  Put(wav, static_cast<std::uint32_t>(rate), 4);
  // Byte rate and block align, for 2 bytes per mono 16-bit frame.
  Put(wav, static_cast<std::uint32_t>(rate) * 2, 4);
  Put(wav, 2, 2);
  Put(wav, 16, 2);
  wav += "data";
  Put(wav, dataBytes, 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double s = amplitude * std::sin(2 * std::numbers::pi * hertz * i / rate);
    // The value goes through int16 so negative samples keep their two's-complement bits.
    Put(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s))), 2);
  }
  return wav;
}

std::string ZeroChannelWav() {
  return FromHex("524946462800000057415645666d7420100000000100000040" "1f0000401f0000010008006461746104000000" "80808080");
}

std::string MidiHeadedFile() {
  // A header that claims one track, then no track: the rest looks like a WAV.
  std::string file = FromHex("4d546864000000060001000100" "60");
  // ToneWav(440, 1, 8000, 8000) has 8 frames; only its 44 header bytes are kept, and the file is
  // padded with 0x80 up to 110 bytes.
  file += ToneWav(440, 1, 8000, 8000).substr(0, 44);
  file.resize(110, '\x80');
  return file;
}

std::string FourGigabyteWav() {
  std::string wav = ToneWav(440, 1, 8000, 8000);  // 8 frames of 16-bit mono
  // Bytes 40 to 43 hold the data chunk's size; all ones claims 4294967295 bytes while only 16
  // follow.
  wav.replace(40, 4, "\xff\xff\xff\xff");
  return wav;
}
