// Which of a course's lanes a racer's progress tracker follows.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace game {

// Picks the lane of the start slot that was drawn last: the circuits are named stem + "PA" or "PB" + 1 to 4.
class CircuitChoice : public Component {
 public:
  // The player rides anywhere, so its lane is looked for again every second.
  explicit CircuitChoice(bool followsRider) : followsRider(followsRider) {}

  void OnCreate() override;
  void OnStart() override;

  // Takes the lane of the nearest waypoint in reach.
  void Check_Resircuit();

 private:
  bool followsRider;
  std::vector<Collider*> nearby;
};

}  // namespace game
