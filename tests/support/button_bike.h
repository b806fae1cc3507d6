// A bike worked by buttons, with the numbers that the player's bike uses.
#pragma once

#include "engine/racing/bike_frame.h"
#include "engine/scene/node.h"

namespace engine {

class ButtonBike : public Component {
 public:
  explicit ButtonBike(const BikeFrame& frame) : body(frame.body), front(frame.frontWheel), rear(frame.rearWheel) {}

  static ButtonBike& Place(Vec3 position, float yaw = 0, float speed = 0) {
    Node& node = CreateNode("Bike");
    node.SetLocalPose(position, FromEuler({0, yaw, 0}));
    auto& bike = node.Add<ButtonBike>(AddBikeFrame(node));
    bike.body.SetVelocity(node.Forward() * speed);
    if (speed > 0) bike.topSpeed = speed;
    return bike;
  }

  void OnUpdate() override {
    const bool braking = brake && IsGrounded(), drifting = braking && steer != 0;
    const float speed = body.Speed();
    rear.motorTorque = speed >= topSpeed ? 0 : kTorque * ((braking ? 0.0f : 1.0f) + (speed > 1 ? 1.0f : 0.0f));
    rear.brakeTorque = drifting ? kTorque : braking ? kTorque * speed * kSpeedometerScale : 0;
    rear.forwardFriction.stiffness = rear.sidewaysFriction.stiffness = drifting ? 0.5f : 5;
    body.centerOfMass = {0, -0.15f, drifting ? 0.45f : 0};
    if (drifting) body.AddTorque({0, 10 * steer, 0}, ForceMode::Acceleration);
    front.steerAngle = 10.5f * steer;
    GetNode().SetEuler(GetNode().Euler() * Vec3(1, 1, 0));
  }

  bool IsGrounded() const { return front.IsGrounded() || rear.IsGrounded(); }
  Vec3 Position() const { return GetNode().Position(); }
  float Pitch() const { return DeltaAngle(0, GetNode().Euler().x); }
  // The compass direction of its motion, and how far to the right of that its nose points.
  float Course() const { return Degrees(std::atan2(body.Velocity().x, body.Velocity().z)); }
  float Slide() const { return DeltaAngle(Course(), GetNode().Euler().y); }

  static constexpr float kTorque = 230;
  Rigidbody& body;
  WheelCollider &front, &rear;
  // In metres a second.
  float topSpeed = 20;
  float steer = 0;
  bool brake = false;
};

}  // namespace engine
