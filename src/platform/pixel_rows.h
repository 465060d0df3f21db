// The inner loops of the display's blits, one row of RGB565 pixels at a time.
// The keyed copy runs eight pixels per step with GCC/Clang vector types, so it
// is vectorised at any optimisation level and on any target (SSE2, NEON).
#pragma once

#include <cstdint>
#include <cstring>

using Pixel8 = std::uint16_t __attribute__((vector_size(16)));
constexpr int kPixel8 = 8;

inline Pixel8 LoadPixel8(const std::uint16_t* p) {
  Pixel8 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void StorePixel8(std::uint16_t* p, Pixel8 v) { std::memcpy(p, &v, sizeof v); }

inline void CopyRow(std::uint16_t* dst, const std::uint16_t* src, int count) {
  std::memcpy(dst, src, static_cast<size_t>(count) * sizeof(std::uint16_t));
}

// Every source pixel but those equal to the key. dst and src must not overlap.
inline void CopyKeyedRow(std::uint16_t* dst, const std::uint16_t* src, int count, std::uint16_t key) {
  if (count < kPixel8) {
    for (int i = 0; i < count; ++i) {
      if (src[i] != key) dst[i] = src[i];
    }
    return;
  }
  const Pixel8 keys = Pixel8{} + key;
  auto step = [&](int i) {
    const Pixel8 s = LoadPixel8(src + i);
    const Pixel8 keep = reinterpret_cast<Pixel8>(s == keys);
    StorePixel8(dst + i, (LoadPixel8(dst + i) & keep) | (s & ~keep));
  };
  int i = 0;
  for (; i + kPixel8 <= count; i += kPixel8) step(i);
  // The last few pixels: one more step that ends at the row's end. Pixels done
  // twice come out the same, since a kept pixel stays and a copied one is copied again.
  if (i < count) step(count - kPixel8);
}

inline void FillRow(std::uint16_t* dst, int count, std::uint16_t color) {
  if ((color & 0xFF) == (color >> 8)) {
    std::memset(dst, color & 0xFF, static_cast<size_t>(count) * sizeof(std::uint16_t));
    return;
  }
  const Pixel8 fill = Pixel8{} + color;
  int i = 0;
  for (; i + kPixel8 <= count; i += kPixel8) StorePixel8(dst + i, fill);
  for (; i < count; ++i) dst[i] = color;
}
