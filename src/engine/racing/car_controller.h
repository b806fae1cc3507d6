// Drives a body on four or more wheels from the inputs a computer rider gives a bike, and a hand brake besides.
#pragma once

#include <vector>

#include "engine/physics/wheel_collider.h"

namespace engine {

class CarController : public Component {
 public:
  struct Axle {
    Handle<WheelCollider> left, right;
    bool steers = false, driven = false;
  };

  std::vector<Axle> axles;
  // Shared among the driven wheels.
  float engineTorque = 1200;
  // On each wheel; the hand brake holds only the axles that do not steer.
  float brakeTorque = 600, handBrakeTorque = 1500;
  float maxSteerAngle = 30;

  // Motor, brake and hand brake in 0..1; steering in -1..1, positive to the right.
  void Move(float steer, float motor, float brake, float handBrake);

  void OnFixedUpdate() override;
  void OnHide() override;

 private:
  float steerInput = 0, motorInput = 0, brakeInput = 0, handBrakeInput = 0;
};

}  // namespace engine
