// The toon shader. All light and fog is worked out at the vertices, so that a pixel costs next to nothing.
#pragma once

#include "engine/render/internal/gl.h"

namespace engine {

struct MeshShader {
  // Bits that choose a variant. `kCaster` writes depth only, for the shadow map.
  enum Feature { kSkinned = 1, kTextured = 2, kShadowed = 4, kCaster = 8, kVariants = 16 };
  static constexpr int kShadowMapUnit = 1;

  explicit MeshShader(int features);

  GlProgram program;
  // `look` is an array: tint, lit tone, shadow tone, rim tone, (fog, unlit, decal, two-sided), (opaque, additive,
  // shadow lift).
  GLint model, look, worldToShadow;
};

}  // namespace engine
