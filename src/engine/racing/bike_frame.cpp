#include "engine/racing/bike_frame.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kWheelRadius = 0.36f;
constexpr float kHalfWheelbase = 0.6f;

// The front tyre's bite sets how tightly the bike turns on grip, and its slide how tightly it drifts.
constexpr FrictionCurve kFrontSideways{.biteSlip = 0.07f, .biteGrip = 1.6f, .slideSlip = 0.55f, .slideGrip = 3.6f};
// The rear tyre holds the harder the further it slides, so that a drift settles at an angle and never becomes a spin.
constexpr FrictionCurve kRearSideways{
    .biteSlip = 0.07f, .biteGrip = 0.42f, .slideSlip = 0.9f, .slideGrip = 3.6f, .stiffness = 5};
constexpr FrictionCurve kRearForward{.biteGrip = 0.55f, .slideGrip = 0.45f, .stiffness = 5};

WheelCollider& AddWheel(Node& bike, const char* name, float z) {
  auto& wheel = bike.AddChild(name, {0, kWheelRadius, z}).Add<WheelCollider>();
  wheel.radius = kWheelRadius;
  wheel.mass = 80;
  return wheel;
}

}  // namespace

BikeFrame AddBikeFrame(Node& bike) {
  auto& body = bike.Add<Rigidbody>();
  body.mass = 200;
  body.drag = 0.09f;
  body.wallDrag = 0.6f;
  body.angularDrag = 5;
  body.centerOfMass = {0, -0.15f, 0};
  // With this much in pitch, a bump under one wheel does not move the other.
  body.inertia = {body.mass * kHalfWheelbase * kHalfWheelbase, 200, 200};

  WheelCollider& front = AddWheel(bike, "FrontWheelCollider", kHalfWheelbase);
  front.sidewaysFriction = kFrontSideways;
  WheelCollider& rear = AddWheel(bike, "RearWheelCollider", -kHalfWheelbase);
  rear.sidewaysFriction = kRearSideways;
  rear.forwardFriction = kRearForward;

  Collider& hull = bike.Add<CapsuleCollider>(0.4f, 2.0f, Vec3(0, 0.8f, 0), Collider::Axis::Z).SetFriction(0);
  return {body, front, rear, hull};
}

}  // namespace engine
