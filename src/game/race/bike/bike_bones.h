// Shows the physics on a rider's skeleton: wheels spin, tyres stay on the ground, the bar turns, the body takes bumps.
#pragma once

#include "game/race/bike/bike_rules.h"

namespace engine {
class Animator;
}

namespace game {

class BikeBones : public Component {
 public:
  BikeBones(const BikeParts& parts, Animator& animator) : bike(parts), animator(animator) {}

  void OnUpdate() override;

 private:
  const BikeParts bike;
  Animator& animator;
  float wheelAngle = 0;
  float rimSpeed = 0;
  float lift = 0;
  float crouch = 0;
  float barAngle = 0;
};

}  // namespace game
