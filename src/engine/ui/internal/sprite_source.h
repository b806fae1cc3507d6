// What the bake says about each sprite.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

struct SpriteSource {
  std::string name;
  // In canvas units.
  Vec2 size;
  // The nine-slice borders: left and top, right and bottom.
  Vec2 borderBefore{0}, borderAfter{0};
  // For a glyph of the icon font.
  char32_t icon = 0;
  // For a registered sprite.
  std::function<Image()> paint;

  bool IsSliced() const { return borderBefore + borderAfter != Vec2(0); }
};

const SpriteSource* FindSpriteSource(std::string_view name);

}  // namespace engine
