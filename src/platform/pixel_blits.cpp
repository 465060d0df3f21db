// The keyed copy runs 16 or 8 pixels per step with GCC/Clang vector types, so it
// is vectorised at any optimisation level and on any target. On x86-64 the
// loop is also built for AVX2, and the first call picks the one the CPU runs.
#include "platform/pixel_blits.h"

#include <cstring>

// The helpers are inlined into each build of the loop, so each gets the
// instructions of its own target.
#define TARNELLO_INLINE inline __attribute__((always_inline))

namespace {

// Key margins narrower than this are copied with the ink.
constexpr int kNarrowMargin = 32;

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

// One row, or the part of it from `begin` to `end`.
TARNELLO_INLINE void KeyedSpan(std::uint16_t* dst, const std::uint16_t* src, int begin, int end,
                               std::uint16_t key) {
  const int count = end - begin;
  if (count >= 16) {
    KeyedRow<Pixel16>(dst + begin, src + begin, count, key);
  } else if (count >= 8) {
    KeyedRow<Pixel8>(dst + begin, src + begin, count, key);
  } else {
    for (int i = begin; i < end; ++i) {
      if (src[i] != key) dst[i] = src[i];
    }
  }
}

// Whole rows, or only their ink. The two are built apart: rows of one width
// make a tighter loop.
template <bool kInk>
TARNELLO_INLINE void KeyedRows(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch,
                               int width, int height, std::uint16_t key, const PixelSpan* ink, int inkLeft) {
  for (int row = 0; row < height; ++row, dst += dstPitch, src += srcPitch) {
    if constexpr (kInk) {
      auto [begin, end] = SpanWithin(ink[row], inkLeft, width);
      if (begin == end) continue;  // all key
      // Narrow margins are looked at all the same: rows of one width run faster.
      if (begin < kNarrowMargin) begin = 0;
      if (width - end < kNarrowMargin) end = width;
      KeyedSpan(dst, src, begin, end, key);
    } else {
      KeyedSpan(dst, src, 0, width, key);
    }
  }
}

using KeyedCopy = void (*)(std::uint16_t*, int, const std::uint16_t*, int, int, int, std::uint16_t,
                           const PixelSpan*, int);

struct KeyedCopies {
  KeyedCopy whole, ink;
};

template <bool kInk>
void KeyedRowsPlain(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch, int width,
                    int height, std::uint16_t key, const PixelSpan* ink, int inkLeft) {
  KeyedRows<kInk>(dst, dstPitch, src, srcPitch, width, height, key, ink, inkLeft);
}

// Our own dispatch rather than target_clones, whose resolver clang and GCC
// name differently.
#if defined(__x86_64__)
template <bool kInk>
__attribute__((target("avx2"))) void KeyedRowsAvx2(std::uint16_t* dst, int dstPitch, const std::uint16_t* src,
                                                    int srcPitch, int width, int height, std::uint16_t key,
                                                    const PixelSpan* ink, int inkLeft) {
  KeyedRows<kInk>(dst, dstPitch, src, srcPitch, width, height, key, ink, inkLeft);
}

KeyedCopies PickKeyedCopies() {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return {KeyedRowsAvx2<false>, KeyedRowsAvx2<true>};
  return {KeyedRowsPlain<false>, KeyedRowsPlain<true>};
}
#else
KeyedCopies PickKeyedCopies() { return {KeyedRowsPlain<false>, KeyedRowsPlain<true>}; }
#endif

}  // namespace

void CopyPixels(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch, int width, int height) {
  for (int row = 0; row < height; ++row, dst += dstPitch, src += srcPitch) {
    std::memcpy(dst, src, static_cast<size_t>(width) * sizeof(std::uint16_t));
  }
}

void CopyKeyedPixels(std::uint16_t* dst, int dstPitch, const std::uint16_t* src, int srcPitch, int width,
                     int height, std::uint16_t key, const PixelSpan* ink, int inkLeft) {
  static const KeyedCopies copies = PickKeyedCopies();
  (ink ? copies.ink : copies.whole)(dst, dstPitch, src, srcPitch, width, height, key, ink, inkLeft);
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
