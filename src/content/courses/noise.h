// Repeatable noise for landscapes. All of it lies in -1..1.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace content {

// Unrelated from one cell to the next.
inline float CellNoise(int x, int y) {
  std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x8DA6B343u + static_cast<std::uint32_t>(y) * 0xD8163841u;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  bits = (bits ^ bits >> 12) * 0x297A2D39u;
  return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

// Hills and hollows about 1 apart.
inline float SmoothNoise(Vec2 at) {
  const Vec2 corner = glm::floor(at);
  const int x = static_cast<int>(corner.x), y = static_cast<int>(corner.y);
  const float u = SmoothStep(0, 1, at.x - corner.x), v = SmoothStep(0, 1, at.y - corner.y);
  return Mix(Mix(CellNoise(x, y), CellNoise(x + 1, y), u), Mix(CellNoise(x, y + 1), CellNoise(x + 1, y + 1), u), v);
}

// The same with finer ones on top.
inline float RoughNoise(Vec2 at) {
  return 0.6f * SmoothNoise(at) + 0.28f * SmoothNoise(at * 2.1f + 17.0f) + 0.12f * SmoothNoise(at * 4.3f - 9.0f);
}

}  // namespace content
