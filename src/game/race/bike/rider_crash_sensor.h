// Watches one side of the player's bike, and reports a hard hit there as a crash. Brushing a wall or a rival is none.
#pragma once

#include "engine/physics/collider.h"
#include "game/tables/enums.h"

namespace game {

// On a node below the bike's.
class RiderCrashSensor : public Component {
 public:
  explicit RiderCrashSensor(RiderCrashSide side) : crashSide(side) {}

  // Given every collision of the bike while the sensor is on.
  void Progress_Sense(const Collision& collision);

  const RiderCrashSide crashSide;
};

}  // namespace game
