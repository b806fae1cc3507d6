// Two components for trying things out, which no scene places.
#pragma once

#include "engine/scene/component.h"

namespace game {

// Only carries its margin: screens anchor to the window's edges by themselves.
class SafeAreaCheck : public Component {
 public:
  Vec2 margine{0};
};

// Pulls its node towards an orientation and back within a range of pitch. The keys A and D knock it out of that range.
class Test : public Component {
 public:
  float speed = 2;
  // Euler angles.
  Vec3 po{0};

  void OnUpdate() override;
  void OnLateUpdate() override;
};

}  // namespace game
