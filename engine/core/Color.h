/*
 * Provides an 8-bit RGBA colour that can be multiplied and blended in whole bytes, with rounding
 * to the nearest value.
 */
#pragma once

#include <cstdint>

namespace engine {

// Straight (not premultiplied) unless its user says otherwise.
struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
  // The factor 255 leaves alpha itself unchanged.
  constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }
  constexpr Color operator*(Color other) const {
    return {scaled(r, other.r), scaled(g, other.g), scaled(b, other.b), scaled(a, other.a)};
  }
  bool operator==(const Color&) const = default;

 private:
  // Adding 127 rounds to nearest: 3 times 128 gives 511 / 255 = 2, where plain division would give
  // 1.
  static constexpr uint8_t scaled(unsigned channel, unsigned factor) { return (channel * factor + 127) / 255; }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kGray{166, 166, 166, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

// `from` at 0 and `to` at 1; an overshoot is clamped.
constexpr uint8_t mix(uint8_t from, uint8_t to, float t) {
  // The half rounds, so 0 to 255 at 0.5 gives 128. Clamping must precede the cast, which is
  // undefined for a float outside the byte's range.
  const float value = from + (to - from) * t + 0.5f;
  return value > 255 ? 255 : value > 0 ? static_cast<uint8_t>(value) : 0;
}

constexpr Color mix(Color from, Color to, float t) {
  return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

}  // namespace engine
