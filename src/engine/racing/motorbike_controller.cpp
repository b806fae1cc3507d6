/*
 * Turns the inputs into torque on the rear wheel and an angle on the front one, then corrects the
 * body directly. Steer adds a yaw torque while a wheel touches the ground, and Balance then
 * rewrites the node's rotation.
 */
#include "engine/racing/motorbike_controller.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kBoostAcceleration = 7.5f;
// A computer rider cannot drift, so its front tyre holds as well as a drift would.
constexpr float kFrontStiffness = 2.5f;
// In radians a second.
constexpr float kFastestTurn = 2;
// How quickly the bike takes up the turn it is asked for, and its attitude in the air; per second.
constexpr float kTurnResponse = 12;
constexpr float kAirPitchResponse = 3;
constexpr float kSteepestAirPitch = 20;

}  // namespace

MotorbikeController::MotorbikeController(const BikeFrame& frame)
    : body(frame.body), frontWheel(frame.frontWheel), rearWheel(frame.rearWheel) {
  frame.frontWheel.sidewaysFriction.stiffness = kFrontStiffness;
}

float MotorbikeController::CurrentSpeed() const {
  return std::copysign(body->Speed() * kSpeedometerScale, Dot(body->Velocity(), GetNode().Forward()));
}

void MotorbikeController::PushBoost() {
  body->AddForce(GetNode().Forward() * (kBoostAcceleration * Run::Current().timeScale), ForceMode::Acceleration);
}

void MotorbikeController::OnFixedUpdate() {
  const bool mayPull = usingNitro || CurrentSpeed() < topSpeed;
  rearWheel->motorTorque = mayPull ? engineTorque * Clamp01(motorInput) : 0;
  rearWheel->brakeTorque = usingNitro ? 0 : brakeTorque * Clamp01(brakeInput);
  Steer();
  Balance();
}

void MotorbikeController::OnHide() {
  if (rearWheel) rearWheel->motorTorque = 0;
}

void MotorbikeController::Steer() {
  const float curvature = std::clamp(steerInput, -1.0f, 1.0f) / tightestTurn;
  const float wheelbase = Distance(frontWheel->GetNode().Position(), rearWheel->GetNode().Position());
  const float speed = CurrentSpeed() / kSpeedometerScale;
  // At 10 m/s and full steering, a 3 m radius asks for 3.3 radians a second, which is held to 2.
  const float wanted = std::clamp(curvature * speed, -kFastestTurn, kFastestTurn);
  // At 1 m/s or less the curvature is used as it is, since dividing by a speed near zero would
  // blow up.
  frontWheel->steerAngle = Degrees(std::atan(wheelbase * (std::abs(speed) > 1 ? wanted / speed : curvature)));
  if (IsInAir()) return;
  // The first term makes up for what angular drag takes from a steady turn; the second closes the
  // gap to the wanted rate.
  const float help = wanted * body->angularDrag + (wanted - body->AngularVelocity().y) * kTurnResponse;
  body->AddTorque(kUp * help, ForceMode::Acceleration);
}

void MotorbikeController::Balance() {
  const Vec3 euler = GetNode().Euler();
  float pitch = DeltaAngle(0, euler.x);
  if (IsInAir() && frontWheel->IsShown()) {
    // Pitch is negative with the nose up, so a climbing flight path gives a negative angle.
    const float flight = -Degrees(std::asin(std::clamp(Normalized(body->Velocity()).y, -1.0f, 1.0f)));
    pitch = Mix(pitch, std::clamp(flight, -kSteepestAirPitch, kSteepestAirPitch), kAirPitchResponse * kFrameSeconds);
  }
  // Roll is set to zero on each step, which is what keeps the bike upright.
  GetNode().SetEuler({pitch, euler.y, 0});
}

}  // namespace engine
