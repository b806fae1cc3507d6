/*
 * Keeps the latest clamped inputs from Move and, on each fixed step, turns them into steering,
 * motor and brake settings for the wheels. Inputs hold until Move is called again.
 */
#include "engine/racing/car_controller.h"

#include <algorithm>

namespace engine {

void CarController::Move(float steer, float motor, float brake, float handBrake) {
  steerInput = std::clamp(steer, -1.0f, 1.0f);
  motorInput = Clamp01(motor);
  brakeInput = Clamp01(brake);
  handBrakeInput = Clamp01(handBrake);
}

void CarController::OnFixedUpdate() {
  // Counts two wheels to an axle: with one driven axle, full motor gives each wheel 600 of the
  // default 1200, even if its partner is missing.
  const auto driven = std::ranges::count_if(axles, &Axle::driven) * 2;
  for (const Axle& axle : axles) {
    for (WheelCollider* wheel : {axle.left.Get(), axle.right.Get()}) {
      if (!wheel) continue;
      wheel->steerAngle = axle.steers ? steerInput * maxSteerAngle : 0;
      wheel->motorTorque = axle.driven ? motorInput * engineTorque / static_cast<float>(driven) : 0;
      wheel->brakeTorque = brakeInput * brakeTorque + (axle.steers ? 0 : handBrakeInput * handBrakeTorque);
    }
  }
}

void CarController::OnHide() {
  for (const Axle& axle : axles) {
    for (WheelCollider* wheel : {axle.left.Get(), axle.right.Get()}) {
      if (wheel) wheel->motorTorque = 0;
    }
  }
}

}  // namespace engine
