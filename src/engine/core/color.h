// A colour as the screen shows it, each channel in 0..1, with straight alpha.
#pragma once

#include <cstdint>

#include "engine/core/namespaces.h"

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Brighter above 1, darker below; alpha stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;

  // The bytes red, green, blue, alpha in memory order.
  constexpr std::uint32_t Packed() const { return Byte(r) | Byte(g) << 8 | Byte(b) << 16 | Byte(a) << 24; }

 private:
  static constexpr std::uint32_t Byte(float channel) {
    return channel <= 0 ? 0 : channel >= 1 ? 255 : static_cast<std::uint32_t>(channel * 255 + 0.5f);
  }
};

// Rgb(0xCCFF00) is lime.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
  return Color::Bytes(hex >> 16 & 255, hex >> 8 & 255, hex & 255).WithAlpha(alpha);
}

constexpr Color Lerp(Color from, Color to, float t) {
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
