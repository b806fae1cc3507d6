// How a mesh takes colour and light. Each renderer has its own copy, so changing one changes nothing else. Content
// keeps named ones in Catalog<Material>.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

class Texture;

enum class Blend { Opaque, Transparent, Additive };

inline constexpr int kPaletteSlots = 8;
using Palette = std::array<Color, kPaletteSlots>;

struct Material {
  // Multiplies everything. Its alpha and the vertices' count unless the blend is opaque.
  Color color;
  // Multiply the side in the sun and the side in the shade, on top of the atmosphere's own two tones.
  Color litColor;
  Color shadowColor;
  // By Vertex::slot. Baked into the uploaded mesh, so animate `color` instead.
  Palette palette;
  Blend blend = Blend::Opaque;
  bool unlit = false;
  bool twoSided = false;
  // The strength of the light along the outline.
  float rim = 1;
  // Below 1 the fog never hides it wholly and it is drawn however far away: for distant ridges and clouds.
  float fog = 1;
  // Pulls it a little towards the camera, so that it wins against a surface it lies on.
  bool decal = false;
  // Transparent, it shows only its nearest surface, as a solid thing that fades away does rather than the insides of
  // one, over all else that is drawn.
  bool nearestOnly = false;
  std::shared_ptr<Texture> texture;

  // "_Color", "_HColor" (lit) and "_SColor" (shadow). Any other name is a logged error.
  void SetColor(std::string_view property, Color value);

  bool operator==(const Material&) const = default;
};

}  // namespace engine
