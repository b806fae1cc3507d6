// One camera's view while it is being drawn: what every pass needs to know about it.
#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes;
};

struct View {
  // Textures keep their top row first, so a view into one is drawn `upsideDown`.
  View(const Camera& camera, float aspect, bool upsideDown, int quality, DrawStats& stats);

  float DistanceTo(const Bounds& bounds) const { return Distance(eye, glm::clamp(eye, bounds.min, bounds.max)); }
  void Count(std::size_t triangles) const {
    stats.triangles += triangles;
    ++stats.draws;
  }

  const Camera& camera;
  DrawStats& stats;
  float aspect;
  bool upsideDown;
  Vec3 eye, right, up, forward;
  Mat4 viewProjection;
  Frustum frustum;
  // How much further than at quality 0 things are seen. The fog distances in `lighting` already include it.
  float reach;
  Lighting lighting;
  bool hasRealShadows = false;
};

// The uniform block "View" that all shaders share.
struct ViewBlock {
  static constexpr unsigned kBinding = 0;
  // Declares the block, SkyColor(direction) and FogAt(distance).
  static const char* const kGlsl;

  explicit ViewBlock(const View& view);

  Mat4 viewProjection;
  Vec4 eye, sun, zenith, horizon, sunGlow, fogRange;
};

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace engine
