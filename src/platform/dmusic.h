// The music stand-in: a loader, a performance that plays segments, audio paths
// and their 3D buffers. It plays through the host's audio device.
#pragma once

#include "platform/unknown.h"

class IDirectMusicSegment8;
class IDirectMusicSegmentState;

class IDirectMusicLoader8 : public Unknown {
 public:
  IDirectMusicLoader8();

 protected:
  ~IDirectMusicLoader8() override = default;
};

class IDirectMusicPerformance8 : public Unknown {
 public:
  IDirectMusicPerformance8();
  HRESULT Stop(IDirectMusicSegment8* segment, IDirectMusicSegmentState* state, LONG time, DWORD flags);
  HRESULT CloseDown();

 protected:
  ~IDirectMusicPerformance8() override = default;
};

class IDirectMusicSegment8 : public Unknown {
 public:
  IDirectMusicSegment8();

 protected:
  ~IDirectMusicSegment8() override = default;
};

class IDirectMusicAudioPath8 : public Unknown {
 public:
  IDirectMusicAudioPath8();

 protected:
  ~IDirectMusicAudioPath8() override = default;
};

class IDirectSound3DBuffer : public Unknown {
 public:
  IDirectSound3DBuffer();

 protected:
  ~IDirectSound3DBuffer() override = default;
};
