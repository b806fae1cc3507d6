/*
 * Turns the forces on a body into velocity, one step at a time. Setters and Add calls change
 * either the velocities or the accelerations that wait for Accelerate, which spends them, applies
 * drag, lets the wheels push and then enforces the limits. The body's position is not changed
 * here.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/log.h"
#include "engine/physics/internal/world.h"
#include "engine/physics/wheel_collider.h"

namespace engine {
namespace {

constexpr float kMaxSpin = 9;

bool IsAtOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool FeelsMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnShow() { RunWide<PhysicsWorld>().Add(*this); }

void Rigidbody::OnHide() { RunWide<PhysicsWorld>().Remove(*this); }

bool Rigidbody::Accepts(Vec3 value, const char* what) const {
  if (!IsFinite(value)) LogError("\"{}\" was given a {} that is not finite", GetNode().Path(), what);
  return IsFinite(value);
}

void Rigidbody::SetVelocity(Vec3 value) {
  if (Accepts(value, "velocity")) velocity = value;
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
  if (Accepts(value, "spin")) angularVelocity = value;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  // The quotient is what gets checked, so a zero mass drops the force instead of spoiling the
  // velocity. With mass 2, a force of 10 adds 5 to the acceleration, or as an impulse 5 to the
  // velocity.
  const Vec3 change = FeelsMass(mode) ? force / mass : force;
  if (Accepts(change, "force")) (IsAtOnce(mode) ? velocity : acceleration) += change;
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  const Vec3 change = FeelsMass(mode) ? SpinFrom(torque) : torque;
  if (Accepts(change, "torque")) (IsAtOnce(mode) ? angularVelocity : angularAcceleration) += change;
}

Vec3 Rigidbody::SpinFrom(Vec3 angularImpulse) const {
  const Quat rotation = GetNode().Rotation();
  // Inertia is given in the node's axes, so the impulse is turned into them, divided axis by axis
  // and turned back.
  return rotation * (Inverse(rotation) * angularImpulse / inertia);
}

float Rigidbody::MassFeltAt(Vec3 arm, Vec3 direction) const {
  // With mass 2, inertia 1 and an arm of 1 square to a unit direction, this gives 1 / (0.5 + 1),
  // about 0.67; an arm along the direction gives the full 2.
  const Vec3 lever = Cross(arm, direction);
  return 1 / (1 / mass + Dot(lever, SpinFrom(lever)));
}

void Rigidbody::AddImpulseAt(Vec3 arm, Vec3 impulse) {
  AddForce(impulse, ForceMode::Impulse);
  AddTorque(Cross(arm, impulse), ForceMode::Impulse);
}

void Rigidbody::Accelerate(float seconds) {
  if (useGravity) acceleration.y -= kGravity;
  const float allDrag = drag + (std::exchange(scraping, false) ? wallDrag : 0);
  // Emptying the acceleration makes a force last one step, even for an immovable body. The clamp
  // lets huge drag stop the body but never reverse it.
  velocity = (velocity + std::exchange(acceleration, Vec3(0)) * seconds) * Clamp01(1 - allDrag * seconds);
  angularVelocity += std::exchange(angularAcceleration, Vec3(0)) * seconds;
  angularVelocity *= Clamp01(1 - angularDrag * seconds);
  if (IsImmovable()) {
    velocity = angularVelocity = Vec3(0);
    return;
  }

  // Runs after gravity, which SpringImpulse expects in the velocity already, and before the frozen
  // axes, which must also cancel what the wheels push.
  WheelCollider::Carry(*this, seconds);

  velocity *= Vec3(glm::not_(frozen.position));
  angularVelocity *= Vec3(glm::not_(frozen.rotation));
  const float spin = Length(angularVelocity);
  if (spin > kMaxSpin) angularVelocity *= kMaxSpin / spin;
}

}  // namespace engine
