// The check of sound files before any decoder sees them: what passes, what is
// refused and why, and what a decoder is given of a WAV that passes.
#include "platform/sound_file_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/wav_fixture.h"
#include "support/working_dir.h"

namespace {
using namespace std::string_literals;
using Bytes = std::vector<std::uint8_t>;

// Little-endian encoding of the low bytes of value, as RIFF and Ogg fields need; Le(44100, 4)
// gives 0x44, 0xAC, 0, 0.
std::string Le(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return out;
}

// A RIFF chunk, padded to an even length.
std::string Chunk(const std::string& id, const std::string& body) {
  // The size field holds the body's unpadded length, so Chunk("LIST", "abc") is 8 + 3 + 1 = 12
  // bytes with size 3.
  return id + Le(static_cast<std::uint32_t>(body.size()), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string Riff(const std::string& chunks) {
  // The RIFF size counts "WAVE" and every chunk, which is the file length less the 8 bytes of
  // "RIFF" and the size itself.
  return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

std::string Fmt(std::uint32_t channels, std::uint32_t rate, std::uint32_t bits, std::uint32_t tag = 1,
                std::int64_t blockAlign = -1) {
  // Block align defaults to one frame's bytes, channels * bits / 8, and the byte rate follows it;
  // passing blockAlign lets a case declare a wrong one. Fmt(1, 22050, 16) gives align 2 and 44100
  // bytes a second in a 16-byte body.
  const std::uint32_t align = blockAlign < 0 ? channels * bits / 8 : static_cast<std::uint32_t>(blockAlign);
  return Chunk("fmt ", Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) + Le(align, 2) + Le(bits, 2));
}

const std::string kSamples(64, '\x40');
// 64 sample bytes are 32 frames of 16-bit mono, in a 108-byte file: 12 bytes of RIFF header, 24 of
// format chunk and 72 of data chunk.
const std::string kMonoWav = Riff(Fmt(1, 22050, 16) + Chunk("data", kSamples));

// The first page of an Ogg stream holding one packet.
std::string OggFirstPage(const std::string& packet, std::uint8_t flags = 0x02) {
  std::string page = "OggS";
  page += '\0';
  // Flags default to 0x02, the beginning-of-stream flag; the CRC is left 0, and the Vorbis pages
  // that pass show the check accepts that.
  page += static_cast<char>(flags);
  page += std::string(8 + 4 + 4 + 4, '\0');  // granule, serial, sequence, CRC
  std::string lacing;
  std::size_t left = packet.size();
  // The lacing values give the packet's length in pieces of at most 255, ending with one below
  // 255; a 30-byte packet has the single value 30, and a 255-byte one has the values 255 and 0.
  while (left >= 255) {
    lacing += '\xff';
    left -= 255;
  }
  lacing += static_cast<char>(left);
  page += static_cast<char>(lacing.size());
  return page + lacing + packet;
}

std::string VorbisId(std::uint32_t channels, std::uint32_t rate, std::uint8_t blockSizes = 0xB8,
                     std::uint32_t version = 0, char framing = 1) {
  // The identification packet holds type 1 and "vorbis", the version, channel count, sample rate,
  // three bitrates, the block-size byte and the framing byte, 30 bytes in all; its page is 27 + 1
  // + 30 = 58 bytes.
  return "\x01vorbis" + Le(version, 4) + static_cast<char>(channels) + Le(rate, 4) + Le(0, 4) + Le(128000, 4) +
         Le(0, 4) + static_cast<char>(blockSizes) + framing;
}

SoundFile Check(const std::string& file) { return CheckSoundFile(Bytes(file.begin(), file.end())); }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SoundFileCheck, RefusesWhatNoDecoderShouldSeeWithTheReason) {
  // Each file must be refused with exactly this reason text and no bytes. Literals with embedded
  // NULs use the s suffix so the string keeps every byte; a plain literal would stop at the first
  // NUL.
  struct Case {
    const char* what;
    // In the cut-off cases, the 12-byte LIST chunk cut to 10 ends before any format, and a LIST
    // claiming 255 bytes with 2 left ends before the data. The 36-byte format-only WAV cut to 30
    // keeps 10 of its 16 format bytes, stereo 16-bit frames are 4 bytes so 3 data bytes hold no
    // sample, and the 58-byte Ogg page cut to 40 ends inside its packet.
    std::string file;
    // For the continued packet, a segment count of 2 with both lacing values 255 means the 510
    // bytes on the page are not the whole first packet, so no Vorbis header is read from it.
    const char* reason;
  } cases[] = {
      {"no byte at all", "", "empty file"},
      {"text", "not a sound at all", "not an Ogg Vorbis or PCM WAV file"},
      {"a MIDI header before WAV-like bytes", MidiHeadedFile(), "not an Ogg Vorbis or PCM WAV file"},
      {"RIFF of another kind", "RIFF\x04\0\0\0AVI "s, "not an Ogg Vorbis or PCM WAV file"},
      {"a WAV of 0 channels", ZeroChannelWav(), "WAV with 0 channels"},
      {"a WAV of 3 channels", Riff(Fmt(3, 22050, 16) + Chunk("data", kSamples)), "WAV with 3 channels"},
      {"a WAV data chunk claiming 4 GB", FourGigabyteWav(), "WAV data longer than the file"},
      {"a data chunk cut short", kMonoWav.substr(0, kMonoWav.size() - 1), "WAV data longer than the file"},
      {"24 bits", Riff(Fmt(1, 22050, 24) + Chunk("data", kSamples)), "WAV with 24 bits per sample"},
      {"floating point", Riff(Fmt(1, 22050, 32, 3) + Chunk("data", kSamples)), "WAV in format 3, not PCM"},
      {"4000 Hz", Riff(Fmt(1, 4000, 16) + Chunk("data", kSamples)), "WAV at 4000 Hz, outside 8000..192000 Hz"},
      {"192001 Hz", Riff(Fmt(2, 192001, 8) + Chunk("data", kSamples)), "WAV at 192001 Hz, outside 8000..192000 Hz"},
      {"block align 3 for 16-bit mono", Riff(Fmt(1, 22050, 16, 1, 3) + Chunk("data", kSamples)),
       "WAV block align 3, not 2"},
      {"block align 0", Riff(Fmt(2, 22050, 16, 1, 0) + Chunk("data", kSamples)), "WAV block align 0, not 4"},
      {"no data chunk", Riff(Fmt(1, 22050, 16)), "WAV without a data chunk"},
      {"no format chunk", Riff(Chunk("data", kSamples)), "WAV without a format chunk"},
      {"a chunk cut off before the format", Riff(Chunk("LIST", "abc")).substr(0, 22) , "WAV cut off before its format chunk"},
      {"a chunk cut off before the data", Riff(Fmt(1, 22050, 16) + "LIST\xff\0\0\0ab"s), "WAV cut off before its data chunk"},
      {"a short format chunk", Riff(Chunk("fmt ", std::string(14, '\x01')) + Chunk("data", kSamples)),
       "WAV format chunk of 14 bytes"},
      {"a format chunk cut off", Riff(Fmt(1, 22050, 16)).substr(0, 30),
       "WAV format chunk cut off by the end of the file"},
      {"less than one sample frame", Riff(Fmt(2, 22050, 16) + Chunk("data", "abc")), "WAV with no samples"},
      {"an Ogg page cut off in its header", "OggS\0\x02"s, "Ogg page cut off by the end of the file"},
      {"an Ogg page cut off in its body", OggFirstPage(VorbisId(2, 32000)).substr(0, 40),
       "Ogg page cut off by the end of the file"},
      {"an Ogg stream from its middle", OggFirstPage(VorbisId(2, 32000), 0x00),
       "Ogg stream that does not start with its first page"},
      {"Ogg Opus", OggFirstPage("OpusHead\x01\x02" + std::string(9, '\0')), "Ogg stream that is not Vorbis"},
      {"a first packet that goes on in the next page",
       "OggS\0\x02"s + std::string(20, '\0') + "\x02\xff\xff" + VorbisId(2, 32000) +
           std::string(480, '\0'),
       "Ogg stream that is not Vorbis"},
      {"Ogg Vorbis of 0 channels", OggFirstPage(VorbisId(0, 32000)), "Ogg Vorbis with 0 channels"},
      {"Ogg Vorbis of 6 channels", OggFirstPage(VorbisId(6, 48000)), "Ogg Vorbis with 6 channels"},
      {"Ogg Vorbis at 1 Hz", OggFirstPage(VorbisId(1, 1)), "Ogg Vorbis at 1 Hz, outside 8000..192000 Hz"},
      {"Ogg Vorbis version 1", OggFirstPage(VorbisId(2, 32000, 0xB8, 1)), "Ogg Vorbis version 1"},
      {"Ogg Vorbis block sizes 2^0", OggFirstPage(VorbisId(2, 32000, 0x00)),
       "Ogg Vorbis with a broken identification header"},
      {"Ogg Vorbis short block longer than long", OggFirstPage(VorbisId(2, 32000, 0x8B)),
       "Ogg Vorbis with a broken identification header"},
      {"Ogg Vorbis without framing bit", OggFirstPage(VorbisId(2, 32000, 0xB8, 0, 0)),
       "Ogg Vorbis with a broken identification header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SoundFile verdict = Check(c.file);
    EXPECT_EQ(verdict.type, SoundFileType::Refused);
    EXPECT_EQ(verdict.reason, c.reason);
    // A refusal carries no bytes, so nothing of the file can reach a decoder.
    EXPECT_TRUE(verdict.bytes.empty());
  }
}

// A WAV that passes reaches the decoder as two chunks, its format and its whole
// sample frames, whatever else the file held around them.
TEST(SoundFileCheck, AWavThatPassesReachesTheDecoderAsFormatAndSamplesAlone) {
  // The rebuilt file keeps the RIFF header, the first format chunk as 16 bytes and the first data
  // chunk, in that order, with a correct RIFF size. So odd chunks, a trailing cut-off chunk, 4
  // stray bytes too short for an 8-byte chunk header, the 2 extra bytes of an 18-byte format, a
  // RIFF size of 0 and a later second pair all still give kMonoWav.
  struct Case {
    const char* what;
    // A 65-byte data chunk of 16-bit mono holds 32 whole frames, so its last byte is dropped; 3
    // bytes of 8-bit mono are 3 frames and keep the pad byte that Chunk adds.
    std::string file;
    std::string decoded;  // what the decoder is given
  } cases[] = {
      {"a plain WAV as it is", kMonoWav, kMonoWav},
      {"chunks of odd size before, between and after",
       Riff(Chunk("LIST", "abc") + Fmt(1, 22050, 16) + Chunk("smpl", std::string(61, '\x07')) +
            Chunk("data", kSamples) + Chunk("cue ", "x")),
       kMonoWav},
      {"a last chunk cut off after the samples", Riff(Fmt(1, 22050, 16) + Chunk("data", kSamples)) + "LIST\xff\0\0\0ab"s,
       kMonoWav},
      {"junk too short for a chunk after the samples", kMonoWav + "JUNK", kMonoWav},
      {"samples before the format", Riff(Chunk("data", kSamples) + Fmt(1, 22050, 16)), kMonoWav},
      {"a format chunk of 18 bytes",
       Riff(Chunk("fmt ", Fmt(1, 22050, 16).substr(8) + Le(0, 2)) + Chunk("data", kSamples)), kMonoWav},
      {"a RIFF size of 0", "RIFF" + Le(0, 4) + kMonoWav.substr(8), kMonoWav},
      {"a half frame at the end", Riff(Fmt(1, 22050, 16) + Chunk("data", kSamples + "\x01")), kMonoWav},
      {"a second format and data chunk", Riff(Fmt(1, 22050, 16) + Chunk("data", kSamples) + Fmt(2, 8000, 8) +
                                              Chunk("data", "zz")),
       kMonoWav},
      {"8-bit mono, odd length: padded", Riff(Fmt(1, 8000, 8) + Chunk("data", "\x80\x81\x82")),
       Riff(Fmt(1, 8000, 8) + Chunk("data", "\x80\x81\x82"))},
      {"the edges of the rates", Riff(Fmt(2, 192000, 8) + Chunk("data", "ab")),
       Riff(Fmt(2, 192000, 8) + Chunk("data", "ab"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SoundFile verdict = Check(c.file);
    ASSERT_EQ(verdict.type, SoundFileType::Wav) << verdict.reason;
    EXPECT_EQ(std::string(verdict.bytes.begin(), verdict.bytes.end()), c.decoded);
  }
  // This is 8000 Hz, the low edge of the accepted rates, with one 16-bit mono frame.
  EXPECT_EQ(Check(Riff(Fmt(1, 8000, 16) + Chunk("data", "ab"))).type, SoundFileType::Wav);
}

// The game's own files pass untouched; so does an Ogg page of a Vorbis header,
// which the decoder must then refuse itself when the rest is missing.
TEST(SoundFileCheck, TheGamesOwnFilesPassAsTheyAre) {
  // The data folder comes from the TARNELLO_DATA_DIR macro.
  const std::filesystem::path data = TARNELLO_DATA_DIR;
  for (const char* name : {"Sound/BkGnd.mus", "Sound/Button.aud"}) {
    SCOPED_TRACE(name);
    const std::string file = ReadFile(data / name);
    // The check reads the file from disk itself; a pass hands on the file's bytes unchanged, which
    // are compared with the copy read here.
    const SoundFile verdict = CheckSoundFileAt((data / name).string());
    EXPECT_NE(verdict.type, SoundFileType::Refused) << verdict.reason;
    EXPECT_EQ(std::string(verdict.bytes.begin(), verdict.bytes.end()), file);
  }
  EXPECT_EQ(CheckSoundFileAt((data / "Sound/BkGnd.mus").string()).type, SoundFileType::OggVorbis);
  EXPECT_EQ(Check(OggFirstPage(VorbisId(1, 8000, 0x66))).type, SoundFileType::OggVorbis);
}

TEST(SoundFileCheck, FilesThatCannotBeReadOrAreTooLargeAreRefusedUnread) {
  ScratchDir dir;
  // A directory given a sound file's name is refused as not a file.
  std::filesystem::create_directories(dir.path() / "Folder.aud");
  {
    std::ofstream big(dir.path() / "Big.aud", std::ios::binary);
    // Seeking to the limit and writing one byte makes a file of kMaxSoundFileBytes + 1 bytes, one
    // past what is allowed, without the program writing the bytes before it.
    big.seekp(kMaxSoundFileBytes);
    big.put('\0');
  }
  struct Case {
    const char* name;
    const char* reason;
  } cases[] = {{"Missing.aud", "no such file"}, {"Folder.aud", "not a file"}, {"Big.aud", "larger than 64 MB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SoundFile verdict = CheckSoundFileAt((dir.path() / c.name).string());
    EXPECT_EQ(verdict.type, SoundFileType::Refused);
    EXPECT_EQ(verdict.reason, c.reason);
  }
}

}  // namespace
