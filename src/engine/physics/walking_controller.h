// Moves a standing character by hand, sliding it along whatever solid is in its way. The node is at the feet. There is
// no gravity: the character goes where it is sent.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class WalkingController : public Component {
 public:
  float radius = 0.25f;
  float height = 1.7f;
  // What is lower than this, the floor included, is no obstacle.
  float stepHeight = 0.3f;

  // Returns whether something was in the way.
  bool Move(Vec3 motion);
};

}  // namespace engine
