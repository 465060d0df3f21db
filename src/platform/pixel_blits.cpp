// The keyed copy runs 16 or 8 pixels per step with GCC/Clang vector types, so it
// is vectorised at any optimisation level and on any target. On x86-64 the
// loop is also built for AVX2, and the first call picks the one the CPU runs.
#include "platform/pixel_blits.h"

#include <cstring>

// The vector helpers below are inlined; their calling convention never shows.
#pragma GCC diagnostic ignored "-Wpsabi"

// The helpers are inlined into each build of the loop, so each gets the
// instructions of its own target.
#define TARNELLO_INLINE inline __attribute__((always_inline))

namespace {

using Pixel16 = std::uint16_t __attribute__((vector_size(32)));
using Pixel8 = std::uint16_t __attribute__((vector_size(16)));

template <class V>
TARNELLO_INLINE V Load(const std::uint16_t* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class V>
TARNELLO_INLINE void Store(std::uint16_t* p, V v) {
  std::memcpy(p, &v, sizeof v);
}

// The destination with every non-key source pixel put in.
template <class V>
TARNELLO_INLINE V Blend(const std::uint16_t* dst, const std::uint16_t* src, V keys) {
  const V s = Load<V>(src);
  const V keep = reinterpret_cast<V>(s == keys);
  return (Load<V>(dst) & keep) | (s & ~keep);
}

// A row of at least one vector. The last, partial step is one more vector that
// ends at the row's end; pixels done twice come out the same. It is read before
// the row is written: reading it back after the store just before it would
// stall the CPU on every row.
template <class V>
TARNELLO_INLINE void KeyedRow(std::uint16_t* dst, const std::uint16_t* src, int count, std::uint16_t key) {
  constexpr int kStep = sizeof(V) / sizeof(std::uint16_t);
  const V keys = V{} + key;
  const V last = Blend<V>(dst + count - kStep, src + count - kStep, keys);
  for (int i = 0; i + kStep <= count; i += kStep) Store<V>(dst + i, Blend<V>(dst + i, src + i, keys));
  Store<V>(dst + count - kStep, last);
}

TARNELLO_INLINE void KeyedRows(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch,
                               int width, int height, std::uint16_t key) {
  for (int row = 0; row < height; ++row, dst += dstPitch, src += srcPitch) {
    if (width >= 16) {
      KeyedRow<Pixel16>(dst, src, width, key);
    } else if (width >= 8) {
      KeyedRow<Pixel8>(dst, src, width, key);
    } else {
      for (int i = 0; i < width; ++i) {
        if (src[i] != key) dst[i] = src[i];
      }
    }
  }
}

using KeyedCopy = void (*)(std::uint16_t*, int, const std::uint16_t*, int, int, int, std::uint16_t);

void KeyedRowsPlain(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch, int width,
                    int height, std::uint16_t key) {
  KeyedRows(dst, dstPitch, src, srcPitch, width, height, key);
}

// Our own dispatch rather than target_clones, whose resolver clang and GCC
// name differently.
#if defined(__x86_64__)
__attribute__((target("avx2"))) void KeyedRowsAvx2(std::uint16_t* dst, int dstPitch, const std::uint16_t* src,
                                                    int srcPitch, int width, int height, std::uint16_t key) {
  KeyedRows(dst, dstPitch, src, srcPitch, width, height, key);
}

KeyedCopy PickKeyedCopy() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? KeyedRowsAvx2 : KeyedRowsPlain;
}
#else
KeyedCopy PickKeyedCopy() { return KeyedRowsPlain; }
#endif

}  // namespace

void CopyPixels(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch, int width, int height) {
  for (int row = 0; row < height; ++row, dst += dstPitch, src += srcPitch) {
    std::memcpy(dst, src, static_cast<size_t>(width) * sizeof(std::uint16_t));
  }
}

void CopyKeyedPixels(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch, int width,
                     int height, std::uint16_t key) {
  static const KeyedCopy copy = PickKeyedCopy();
  copy(dst, dstPitch, src, srcPitch, width, height, key);
}

void FillPixels(std::uint16_t* dst, int pitch, int width, int height, std::uint16_t color) {
  for (int row = 0; row < height; ++row, dst += pitch) {
    if ((color & 0xFF) == (color >> 8)) {
      std::memset(dst, color & 0xFF, static_cast<size_t>(width) * sizeof(std::uint16_t));
    } else {
      for (int i = 0; i < width; ++i) dst[i] = color;
    }
  }
}
