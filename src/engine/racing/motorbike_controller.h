// Rides a two-wheeled body from three inputs, for a computer rider. It keeps the bike upright and helps it round, so
// that the bike goes where the steering says. Disable it to stop driving.
#pragma once

#include "engine/racing/bike_frame.h"

namespace engine {

class MotorbikeController : public Component {
 public:
  explicit MotorbikeController(const BikeFrame& frame);

  const Handle<Rigidbody> body;
  const Handle<WheelCollider> frontWheel, rearWheel;

  // As the speedometer shows it.
  float topSpeed = 50;
  float engineTorque = 600;
  float brakeTorque = 300;
  // The radius of the turn at full steering.
  float tightestTurn = 3;

  // Motor and brake in 0..1; steering in -1..1, positive to the right.
  float motorInput = 0;
  float brakeInput = 0;
  float steerInput = 0;
  // While it is set, neither the top speed nor the brake holds the bike back.
  bool usingNitro = false;

  // As the speedometer shows it; negative while the bike rolls backwards.
  float CurrentSpeed() const;
  bool IsInAir() const { return !frontWheel->IsGrounded() && !rearWheel->IsGrounded(); }
  // Call on every frame of a boost.
  void PushBoost();

  void OnFixedUpdate() override;
  void OnHide() override;

 private:
  void Steer();
  void Balance();
};

}  // namespace engine
