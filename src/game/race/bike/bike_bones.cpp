#include "game/race/bike/bike_bones.h"

#include "engine/animation/animator.h"

namespace game {
namespace {

// Any faster and spokes and knobs would seem to stand still or run backwards.
constexpr float kFastestRim = 7.5f;
constexpr float kLiftResponse = 40, kCrouchResponse = 14, kBarResponse = 12;
// Degrees that the rider folds forward for each metre.
constexpr float kCrouchPerCompression = 180;
constexpr float kWidestSteer = 20;

}  // namespace

void BikeBones::OnUpdate() {
  const bool rolling = bike.Check_EitherWheelGrounded();
  // In the air the wheels spin on.
  if (rolling || !bike.Check_OnWheels())
    rimSpeed = std::min(Dot(bike.body.Velocity(), GetNode().Forward()), kFastestRim);
  wheelAngle = Repeat(wheelAngle + Degrees(rimSpeed / bike.rearWheel.radius) * DeltaTime(), 360);
  animator.SetExtraRotation("FrontWheel", {wheelAngle, 0, 0});
  animator.SetExtraRotation("RearWheel", {wheelAngle, 0, 0});

  const float compression = rolling ? std::max(bike.frontWheel.Compression(), bike.rearWheel.Compression()) : 0;
  lift = Lerp(lift, compression, kLiftResponse * DeltaTime());
  crouch = Lerp(crouch, std::max(compression, 0.0f) * kCrouchPerCompression, kCrouchResponse * DeltaTime());
  animator.SetExtraOffset("Root", kUp * lift);
  animator.SetExtraRotation("Chest", {crouch, 0, 0});

  // In a slide the bar is turned back, along the way that the bike is really going.
  const float steer = std::clamp(bike.frontWheel.steerAngle + bike.rearWheel.SlipAngle(), -kWidestSteer, kWidestSteer);
  barAngle = Lerp(barAngle, rolling ? steer : 0, kBarResponse * DeltaTime());
  animator.SetExtraRotation("Steer", {0, barAngle, 0});
}

}  // namespace game
