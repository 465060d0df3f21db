// The music stand-in: a loader, a performance that plays segments, audio paths
// and their 3D buffers. It plays through the host's audio device: a primary
// segment is the music, a secondary one an effect mixed over it, placed left or
// right by the 3D buffer of the audio path it plays on.
#pragma once

#include <cstdint>

#include "platform/unknown.h"

class IDirectMusicSegment8;
class IDirectMusicSegmentState;
class IDirectMusicAudioPath8;
class IDirectSound3DBuffer;
class IDirectMusic;
class IDirectSound;
struct DMUS_AUDIOPARAMS;
struct HostSound;

using REFGUID = const GUID&;
using D3DVALUE = float;
using REFERENCE_TIME = std::int64_t;

struct D3DVECTOR {
  D3DVALUE x, y, z;
};

// Class and interface identifiers. The values are this layer's own.
inline constexpr CLSID CLSID_DirectMusicLoader{0x7A4E0001, 0x7461, 0x726E, {'T', 'a', 'r', 'n', 'e', 'l', 'l', 'o'}};
inline constexpr CLSID CLSID_DirectMusicPerformance{0x7A4E0002, 0x7461, 0x726E, {'T', 'a', 'r', 'n', 'e', 'l', 'l', 'o'}};
inline constexpr CLSID CLSID_DirectMusicSegment{0x7A4E0003, 0x7461, 0x726E, {'T', 'a', 'r', 'n', 'e', 'l', 'l', 'o'}};
inline constexpr IID IID_IDirectMusicLoader8{0x7A4E0101, 0x7461, 0x726E, {'T', 'a', 'r', 'n', 'e', 'l', 'l', 'o'}};
inline constexpr IID IID_IDirectMusicPerformance8{0x7A4E0102, 0x7461, 0x726E, {'T', 'a', 'r', 'n', 'e', 'l', 'l', 'o'}};
inline constexpr IID IID_IDirectMusicSegment8{0x7A4E0103, 0x7461, 0x726E, {'T', 'a', 'r', 'n', 'e', 'l', 'l', 'o'}};
inline constexpr IID IID_IDirectSound3DBuffer{0x7A4E0104, 0x7461, 0x726E, {'T', 'a', 'r', 'n', 'e', 'l', 'l', 'o'}};

constexpr DWORD CLSCTX_INPROC = 3;

constexpr DWORD DMUS_APATH_SHARED_STEREOPLUSREVERB = 1;
constexpr DWORD DMUS_APATH_DYNAMIC_3D = 6;

constexpr DWORD DMUS_AUDIOF_3D = 0x1;
constexpr DWORD DMUS_AUDIOF_ENVIRON = 0x2;
constexpr DWORD DMUS_AUDIOF_EAX = 0x4;
constexpr DWORD DMUS_AUDIOF_DMOS = 0x8;
constexpr DWORD DMUS_AUDIOF_STREAMING = 0x10;
constexpr DWORD DMUS_AUDIOF_BUFFERS = 0x20;
constexpr DWORD DMUS_AUDIOF_ALL = 0x3F;

constexpr DWORD DMUS_SEG_REPEAT_INFINITE = 0xFFFFFFFFu;
constexpr DWORD DMUS_SEGF_SECONDARY = 0x80;
constexpr DWORD DMUS_SEGF_QUEUE = 0x100;

constexpr DWORD DMUS_PCHANNEL_ALL = 0xFFFFFFFBu;
constexpr DWORD DMUS_PATH_BUFFER = 0x6000;

constexpr DWORD DS3D_IMMEDIATE = 0;

// Failures of this layer's own numbering.
constexpr HRESULT DMUS_E_LOADER_FAILEDOPEN = static_cast<HRESULT>(0x887A0001u);
constexpr HRESULT DMUS_E_NOT_INIT = static_cast<HRESULT>(0x887A0002u);
constexpr HRESULT DMUS_E_ALREADY_INITED = static_cast<HRESULT>(0x887A0003u);
constexpr HRESULT DMUS_E_NOT_FOUND = static_cast<HRESULT>(0x887A0004u);

// Makes a loader or a performance. No outer object; the context must include
// an in-process server.
HRESULT CoCreateInstance(REFCLSID clsid, Unknown* outer, DWORD context, REFIID iid, void** object);

class IDirectMusicLoader8 : public Unknown {
 public:
  IDirectMusicLoader8();
  // Reads and decodes a sound file into a new segment; a missing or undecodable
  // file fails with a negative result and no object.
  HRESULT LoadObjectFromFile(REFGUID classId, REFIID iid, LPCWSTR path, void** object);

 protected:
  ~IDirectMusicLoader8() override = default;
};

class IDirectMusicPerformance8 : public Unknown {
 public:
  IDirectMusicPerformance8();
  HRESULT InitAudio(IDirectMusic** music, IDirectSound** sound, HWND window, DWORD defaultPathType,
                    DWORD pchannelCount, DWORD flags, DMUS_AUDIOPARAMS* params);
  // Without DMUS_SEGF_SECONDARY the segment becomes the music, started from its
  // beginning; with it, the segment plays once over the music on `audioPath`.
  HRESULT PlaySegmentEx(Unknown* source, const wchar_t* segmentName, Unknown* transition, DWORD flags,
                        std::int64_t startTime, IDirectMusicSegmentState** segmentState, Unknown* from,
                        Unknown* audioPath);
  // Only "everything" (no segment, no state) is supported: music and effects stop at once.
  HRESULT Stop(IDirectMusicSegment8* segment, IDirectMusicSegmentState* state, LONG time, DWORD flags);
  HRESULT CloseDown();
  HRESULT CreateStandardAudioPath(DWORD type, DWORD pchannelCount, BOOL activate,
                                  IDirectMusicAudioPath8** audioPath);

 protected:
  ~IDirectMusicPerformance8() override;

 private:
  bool initialised_ = false;
  bool deviceOpen_ = false;
};

class IDirectMusicSegment8 : public Unknown {
 public:
  // Takes over a sound loaded by the host; null makes a silent segment.
  explicit IDirectMusicSegment8(HostSound* sound = nullptr);
  HRESULT Download(Unknown* target);
  HRESULT SetRepeats(DWORD repeats);

  HostSound* Sound() const { return sound_; }
  bool LoopsForever() const { return repeats_ == DMUS_SEG_REPEAT_INFINITE; }

 protected:
  ~IDirectMusicSegment8() override;

 private:
  HostSound* sound_;
  DWORD repeats_ = 0;
};

class IDirectMusicAudioPath8 : public Unknown {
 public:
  // A path of a 3D type ends in a 3D buffer of its own.
  explicit IDirectMusicAudioPath8(bool with3DBuffer = false);
  HRESULT GetObjectInPath(DWORD pchannel, DWORD stage, DWORD buffer, REFGUID objectClass, DWORD index,
                          REFIID iid, void** object);

  // The stereo pan of what plays on this path: -1 fully left, +1 fully right.
  float Pan() const;

 protected:
  ~IDirectMusicAudioPath8() override;

 private:
  IDirectSound3DBuffer* buffer3D_ = nullptr;
};

class IDirectSound3DBuffer : public Unknown {
 public:
  IDirectSound3DBuffer();
  // Only DS3D_IMMEDIATE is supported; the position applies to the next play.
  HRESULT SetPosition(D3DVALUE x, D3DVALUE y, D3DVALUE z, DWORD apply);
  HRESULT GetPosition(D3DVECTOR* position);

  const D3DVECTOR& Position() const { return position_; }

 protected:
  ~IDirectSound3DBuffer() override = default;

 private:
  D3DVECTOR position_{0, 0, 0};
};
