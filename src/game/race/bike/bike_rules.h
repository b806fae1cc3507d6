// What the player's bike and the computer riders have in common.
#pragma once

#include <optional>

#include "engine/racing/bike_frame.h"
#include "engine/scene/node.h"

namespace game {

inline constexpr Vec3 kRidingCenterOfMass{0, -0.15f, 0};
// A boost burns this much of the gauge in a second.
inline constexpr float kBoostBurnRate = 20;

// A bike stands on its wheels or, before the start and after a fall, on a box.
struct BikeParts {
  explicit BikeParts(const BikeFrame& frame, Node& box)
      : body(frame.body), frontWheel(frame.frontWheel), rearWheel(frame.rearWheel), hull(frame.hull), box(box) {}

  void Set_OnWheels(bool on) const;
  bool Check_OnWheels() const { return frontWheel.GetNode().IsActiveSelf() || rearWheel.GetNode().IsActiveSelf(); }
  bool Check_EitherWheelGrounded() const { return frontWheel.IsGrounded() || rearWheel.IsGrounded(); }
  // As the speedometer shows it.
  float Get_Speed() const { return body.Speed() * kSpeedometerScale; }
  // Puts the bike there, at rest.
  void Set_Place(Vec3 position, Quat rotation) const;

  // All are on the bike's node or below it, and end with it.
  Rigidbody& body;
  WheelCollider &frontWheel, &rearWheel;
  Collider& hull;
  Node& box;
};

// Tells when a bike has hardly moved for two seconds, or has been off the ground for longer than any jump lasts.
class StuckWatch {
 public:
  // Once a frame. After a true it starts over.
  bool Check_Stuck(const BikeParts& bike, bool mayStandStill = false);

 private:
  std::optional<Vec3> lastPosition;
  float stillSeconds = 0;
  float fallingSeconds = 0;
};

// False in the modes in which nobody is put back on the course.
bool Check_RespawnAllowed();
bool Check_RacePaused();
// The flash on a racer that has been put back.
void Progress_RespawnEffect(Node& racer, float volume);

}  // namespace game
