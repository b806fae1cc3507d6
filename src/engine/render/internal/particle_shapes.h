// The pictures of particles: white shapes worked out from formulas, side by side in one texture.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/shapes.h"
#include "engine/render/image.h"

namespace engine {

std::optional<int> FindParticleShape(std::string_view name);
// Its part of the atlas, in texture coordinates.
Rect ParticleShapeArea(int shape);
Image PaintParticleAtlas();

}  // namespace engine
