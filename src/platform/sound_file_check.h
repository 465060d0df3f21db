// The check every sound file passes before a decoder sees it. The game plays
// two kinds of file: Ogg Vorbis, and PCM WAV (8 or 16 bits, 1 or 2 channels,
// 8,000 to 192,000 Hz). Anything else is refused with the reason, so that no
// decoder of another format is ever tried and none is handed a header that
// makes it divide by zero, allocate without bound or read past the file.
// Plain code, no SDL: bytes in, verdict out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class SoundFileType { Refused, Wav, OggVorbis };

struct SoundFile {
  SoundFileType type = SoundFileType::Refused;
  std::string reason;  // why it was refused; empty when it passed
  // What a decoder may see. An Ogg Vorbis file stays as it is. A WAV is
  // rewritten as its checked format and its whole sample frames alone, so that
  // no chunk the check did not read (loop points, cues, a second format)
  // reaches the decoder.
  std::vector<std::uint8_t> bytes;
};

// Larger files are refused unread: the game's sounds are far smaller.
constexpr std::size_t kMaxSoundFileBytes = 64u << 20;

SoundFile CheckSoundFile(std::vector<std::uint8_t> file);
// Reads the file at `path` (a host path) and checks it; a file that cannot be
// read is refused with the reason.
SoundFile CheckSoundFileAt(const std::string& path);
