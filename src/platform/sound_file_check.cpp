/*
 * Sorts a byte buffer by its leading tags into WAV, Ogg or neither, after an empty and size check,
 * and hands it to the matching checker. CheckSoundFileAt adds the filesystem steps in front:
 * status, size and one binary read. The WAV checker walks the chunk list, checks the format fields
 * and builds a fresh two-chunk file, while the Ogg checker looks only at the first page and passes
 * the input bytes on untouched. Every refusal is built by Refuse, so a refused result carries no
 * bytes.
 */
#include "platform/sound_file_check.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace {
using Bytes = std::vector<std::uint8_t>;

// Both checkers share this range through ChannelsAndRateFault, whose refusal text spells out the
// same numbers.
constexpr std::uint32_t kMinRate = 8000;
constexpr std::uint32_t kMaxRate = 192000;

// Little-endian reads; the caller must keep 2 or 4 bytes in range. Le32 casts the top byte so the
// shift into bit 31 is done unsigned. Bytes 01 02 give Le16 = 0x0201 = 513.
std::uint32_t Le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
// Compares exactly tag.size() bytes with no terminator, so p must have that many readable bytes.
bool Is(const std::uint8_t* p, std::string_view tag) { return std::memcmp(p, tag.data(), tag.size()) == 0; }

// Appends the low `bytes` bytes of value, least significant first: PutLe(out, 16, 4) appends 10 00
// 00 00 in hex.
void PutLe(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void PutTag(Bytes& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

SoundFile Refuse(std::string reason) { return SoundFile{SoundFileType::Refused, std::move(reason), {}}; }

// The limits both kinds share: what the mixer is given must be a sound it can
// convert to its own format in bounded memory.
std::string ChannelsAndRateFault(const char* kind, std::uint32_t channels, std::uint32_t rate) {
  // An empty result means both values pass; callers test empty(). Channels are judged first, so a
  // rate is reported only once the channel count is 1 or 2.
  if (channels < 1 || channels > 2) return std::string(kind) + " with " + std::to_string(channels) + " channels";
  if (rate < kMinRate || rate > kMaxRate) {
    return std::string(kind) + " at " + std::to_string(rate) + " Hz, outside 8000..192000 Hz";
  }
  return {};
}

struct WavFormat {
  std::uint32_t tag, channels, rate, blockAlign, bits;
};

// RIFF chunks are walked within the file whatever the RIFF header claims: a
// chunk is an id, a 32-bit size and that many bytes, padded to an even length.
// The first format chunk and the first data chunk count; a chunk cut off by
// the end of the file ends the walk, unless it is one of those two.
SoundFile CheckWav(const Bytes& file) {
  const std::size_t size = file.size();
  const std::uint8_t* fmt = nullptr;
  std::size_t dataAt = 0, dataSize = 0;
  bool haveData = false, cutOff = false;
  // The walk starts after the 12-byte RIFF, size and WAVE header that CheckSoundFile already
  // matched.
  std::size_t pos = 12;
  while (pos + 8 <= size && !(fmt && haveData)) {
    const std::uint8_t* chunk = file.data() + pos;
    const std::size_t body = pos + 8;
    const std::size_t chunkSize = Le32(chunk + 4);
    // Written as a subtraction so a huge declared size cannot overflow; body <= size holds because
    // pos + 8 <= size.
    const bool complete = chunkSize <= size - body;
    if (Is(chunk, "fmt ") && !fmt) {
      if (chunkSize < 16) return Refuse("WAV format chunk of " + std::to_string(chunkSize) + " bytes");
      if (!complete) return Refuse("WAV format chunk cut off by the end of the file");
      fmt = file.data() + body;
    } else if (Is(chunk, "data") && !haveData) {
      if (!complete) return Refuse("WAV data longer than the file");
      dataAt = body;
      dataSize = chunkSize;
      haveData = true;
    } else if (!complete) {
      cutOff = true;
      break;
    }
    // Odd sizes skip one pad byte: a 7-byte chunk at 12 moves pos to 12 + 8 + 7 + 1 = 28. Only
    // complete chunks get here, so this stays within the file plus one.
    pos = body + chunkSize + (chunkSize & 1);
  }
  if (!fmt) return Refuse(cutOff ? "WAV cut off before its format chunk" : "WAV without a format chunk");
  if (!haveData) return Refuse(cutOff ? "WAV cut off before its data chunk" : "WAV without a data chunk");

  // Offsets in the format chunk: tag 0, channels 2, rate 4, block align 12, bits 14. The byte rate
  // at 8 is not read and is recomputed on output.
  const WavFormat f{Le16(fmt), Le16(fmt + 2), Le32(fmt + 4), Le16(fmt + 12), Le16(fmt + 14)};
  if (f.tag != 1) return Refuse("WAV in format " + std::to_string(f.tag) + ", not PCM");
  if (std::string fault = ChannelsAndRateFault("WAV", f.channels, f.rate); !fault.empty()) return Refuse(fault);
  if (f.bits != 8 && f.bits != 16) return Refuse("WAV with " + std::to_string(f.bits) + " bits per sample");
  // Two channels of 16 bits give 4 bytes a frame.
  const std::uint32_t frameBytes = f.channels * f.bits / 8;
  if (f.blockAlign != frameBytes) {
    return Refuse("WAV block align " + std::to_string(f.blockAlign) + ", not " + std::to_string(frameBytes));
  }
  // Drops a trailing partial frame: 1003 data bytes at 4 bytes a frame keep 1000.
  const std::size_t sampleBytes = dataSize / frameBytes * frameBytes;
  if (sampleBytes == 0) return Refuse("WAV with no samples");

  // The same sound as a WAV of two chunks, with sizes that agree.
  const std::size_t pad = sampleBytes & 1;
  // The header is always 44 bytes. The RIFF size counts what follows its own 8 bytes: 4 for WAVE,
  // 24 for the format chunk, 8 for the data header, then the samples and pad.
  Bytes out;
  out.reserve(44 + sampleBytes + pad);
  PutTag(out, "RIFF");
  PutLe(out, static_cast<std::uint32_t>(36 + sampleBytes + pad), 4);
  PutTag(out, "WAVEfmt ");
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);
  PutLe(out, f.channels, 2);
  PutLe(out, f.rate, 4);
  // At most 192000 * 4 = 768000, well inside 32 bits.
  PutLe(out, f.rate * frameBytes, 4);
  PutLe(out, frameBytes, 2);
  PutLe(out, f.bits, 2);
  PutTag(out, "data");
  PutLe(out, static_cast<std::uint32_t>(sampleBytes), 4);
  // Only whole frames are copied; bytes after them in the data chunk, and every other chunk, are
  // left out.
  out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(dataAt),
             file.begin() + static_cast<std::ptrdiff_t>(dataAt + sampleBytes));
  if (pad) out.push_back(0);
  return SoundFile{SoundFileType::Wav, {}, std::move(out)};
}

// A light check: the first page must be whole and carry, alone, a Vorbis
// identification header with sane values. The decoder checks the rest of the
// stream itself, and fails cleanly on what it cannot read.
SoundFile CheckOgg(Bytes file) {
  const std::size_t size = file.size();
  const std::uint8_t* page = file.data();
  // 27 bytes is the fixed page header, which ends with the segment count at offset 26.
  if (size < 27) return Refuse("Ogg page cut off by the end of the file");
  if (page[4] != 0) return Refuse("Ogg version " + std::to_string(page[4]));
  // Bit 1 marks the beginning of a stream and bit 0 a continued packet, so exactly 0x02 is
  // required.
  if ((page[5] & 0x03) != 0x02) return Refuse("Ogg stream that does not start with its first page");
  const std::size_t segments = page[26];
  const std::size_t header = 27 + segments;
  if (size < header) return Refuse("Ogg page cut off by the end of the file");
  std::size_t bodySize = 0, packetSize = 0;
  bool packetEnds = false;
  // The lacing values add up to the body size, and the first packet ends at the first value below
  // 255. For example, lacing values 255 and 10 give a first packet of 265 bytes. If every value is
  // 255, packetEnds stays false and the page is refused.
  for (std::size_t i = 0; i < segments; ++i) {
    bodySize += page[27 + i];
    if (!packetEnds) {
      packetSize += page[27 + i];
      packetEnds = page[27 + i] < 255;
    }
  }
  if (size - header < bodySize) return Refuse("Ogg page cut off by the end of the file");
  const std::uint8_t* id = page + header;
  // The identification header needs 30 bytes. With the body check, packetSize >= 30 keeps id[0] to
  // id[29] inside the file.
  if (!packetEnds || packetSize < 30 || id[0] != 1 || !Is(id + 1, "vorbis")) {
    return Refuse("Ogg stream that is not Vorbis");
  }
  if (const std::uint32_t version = Le32(id + 7); version != 0) {
    return Refuse("Ogg Vorbis version " + std::to_string(version));
  }
  if (std::string fault = ChannelsAndRateFault("Ogg Vorbis", id[11], Le32(id + 12)); !fault.empty()) {
    return Refuse(fault);
  }
  // Byte 28 holds two exponents, low nibble for the short block and high for the long; 6 to 13
  // means 64 to 8192 samples. Bit 0 of byte 29 is the framing flag.
  const int shortBlock = id[28] & 0x0F, longBlock = id[28] >> 4;
  if (shortBlock < 6 || longBlock > 13 || shortBlock > longBlock || (id[29] & 1) == 0) {
    return Refuse("Ogg Vorbis with a broken identification header");
  }
  return SoundFile{SoundFileType::OggVorbis, {}, std::move(file)};
}
}  // namespace

// A buffer starting with OggS but shorter than 27 bytes reaches CheckOgg and is refused there as
// cut off.
SoundFile CheckSoundFile(Bytes file) {
  if (file.empty()) return Refuse("empty file");
  if (file.size() > kMaxSoundFileBytes) return Refuse("larger than 64 MB");
  if (file.size() >= 12 && Is(file.data(), "RIFF") && Is(file.data() + 8, "WAVE")) return CheckWav(file);
  if (file.size() >= 4 && Is(file.data(), "OggS")) return CheckOgg(std::move(file));
  return Refuse("not an Ogg Vorbis or PCM WAV file");
}

SoundFile CheckSoundFileAt(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (status.type() == std::filesystem::file_type::not_found) return Refuse("no such file");
  if (error) return Refuse(error.message());
  if (!std::filesystem::is_regular_file(status)) return Refuse("not a file");
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return Refuse(error.message());
  // Checked here as well as in CheckSoundFile, so an oversized file is refused before its buffer
  // is allocated.
  if (size > kMaxSoundFileBytes) return Refuse("larger than 64 MB");
  Bytes file(static_cast<std::size_t>(size));
  std::ifstream in(path, std::ios::binary);
  // A short read, as from a file that shrank after its size was taken, fails here and is refused.
  if (!in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()))) {
    return Refuse("cannot be read");
  }
  return CheckSoundFile(std::move(file));
}
