// The body, wheels and hull of a bike, tuned as one. docs/physics.md tells how it rides.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

// A bike's speedometer shows its speed in metres a second times this.
inline constexpr float kSpeedometerScale = 2.7f;

struct BikeFrame {
  Rigidbody& body;
  // On the children "FrontWheelCollider" and "RearWheelCollider".
  WheelCollider& frontWheel;
  WheelCollider& rearWheel;
  // On the bike's own node: round, so that it glances off walls and other bikes at some cost in speed.
  Collider& hull;
};

// The node's origin is on the ground, midway between the wheels.
BikeFrame AddBikeFrame(Node& bike);

}  // namespace engine
