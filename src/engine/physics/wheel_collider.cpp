#include "engine/physics/wheel_collider.h"

#include "engine/core/log.h"
#include "engine/physics/queries.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The probe starts this far above the hub, so that a wheel pressed into the ground still finds it.
constexpr float kProbeLift = 0.6f;
// Slip is measured against at least this speed, or it would be wild at a standstill.
constexpr float kCrawlSpeed = 1;
constexpr float kFullCarveSpeed = 6;
// The factor by which sideways stiffness may grow in a second, less one.
constexpr float kRegripRate = 7;
constexpr int kBumpStopPasses = 2;
// Spinning a wheel up feels like this much more of its mass to push.
constexpr float kSpinningShare = 0.25f;

}  // namespace

float FrictionCurve::GripAt(float slip) const {
  if (slip < biteSlip) return biteGrip * slip / biteSlip;
  return Mix(biteGrip, slideGrip, InverseLerp(biteSlip, slideSlip, slip));
}

float WheelCollider::Compression() const { return grounded ? std::min(rise, suspension.travel) : -suspension.droop; }

void WheelCollider::OnShow() {
  body = GetNode().GetInParents<Rigidbody>();
  sideStiffness = 0;
  if (body) body->wheels.push_back(this);
}

void WheelCollider::OnHide() {
  grounded = false;
  if (body) std::erase(body->wheels, this);
}

void WheelCollider::Carry(Rigidbody& body, float seconds) {
  if (body.wheels.empty()) return;
  // The nearer a wheel is to the centre of mass, the more it carries; for two wheels this is the law of the lever.
  const auto nearness = [](const WheelCollider* wheel) { return 1 / std::max(Length(wheel->arm), 0.01f); };
  float totalNearness = 0, drivenMass = body.mass;
  for (WheelCollider* wheel : body.wheels) {
    wheel->DropBadInput();
    wheel->FindGround(seconds);
    totalNearness += nearness(wheel);
    drivenMass += wheel->mass * kSpinningShare;
  }

  // Every spring answers to the same motion, so that none is favoured by its place in the list.
  Vec3 push(0), twist(0);
  for (const WheelCollider* wheel : body.wheels) {
    if (!wheel->grounded) continue;
    const Vec3 impulse = wheel->normal * wheel->SpringImpulse(body.mass * nearness(wheel) / totalNearness, seconds);
    push += impulse;
    twist += Cross(wheel->arm, impulse);
  }
  body.AddForce(push, ForceMode::Impulse);
  body.AddTorque(twist, ForceMode::Impulse);

  for (int pass = 0; pass < kBumpStopPasses; ++pass) {
    for (WheelCollider* wheel : body.wheels) wheel->StopAtFullTravel(seconds);
  }
  const float load = body.mass * kGravity / static_cast<float>(body.wheels.size());
  for (WheelCollider* wheel : body.wheels) {
    wheel->Grip(load, seconds);
    wheel->Drive(load, body.mass / drivenMass, seconds);
  }
}

void WheelCollider::DropBadInput() {
  if (IsFinite(Vec3(motorTorque, brakeTorque, steerAngle))) return;
  LogError("\"{}\" was given a torque or an angle that is not finite", GetNode().Path());
  motorTorque = brakeTorque = steerAngle = 0;
}

void WheelCollider::FindGround(float seconds) {
  const Node& frame = body->GetNode();
  const Quat rotation = frame.Rotation();
  const Vec3 up = rotation * kUp, hub = GetNode().Position();
  arm = ProjectOnPlane(hub - frame.Position() - rotation * body->centerOfMass, up);

  const float fall = std::max(0.0f, -Dot(body->VelocityAt(arm), up)) * seconds;
  const auto hit = Raycast({hub + up * kProbeLift, -up}, kProbeLift + radius + suspension.droop + fall,
                           {.layers = kAllLayers, .bodies = false});
  groundNear = hit && hit->normal.y >= kSteepestGround;
  if (groundNear) {
    normal = hit->normal;
    rise = kProbeLift + radius - hit->distance;
    const float steer = Radians(steerAngle);
    heading = Normalized(ProjectOnPlane(rotation * Vec3(std::sin(steer), 0, std::cos(steer)), normal));
  }
  grounded = groundNear && rise >= -suspension.droop;
}

float WheelCollider::SpringImpulse(float sprungMass, float seconds) const {
  const float weight = body->useGravity ? kGravity * normal.y : 0;
  // This step's gravity is already in the velocity, and the damper should not feel it.
  const float parting = Dot(body->VelocityAt(arm), normal) + weight * seconds;
  const float frequency = suspension.frequency;
  const float lift = weight + frequency * frequency * Compression() - 2 * suspension.damping * frequency * parting;
  return sprungMass * std::max(lift, -suspension.cling * kGravity) * seconds;
}

// Takes up whatever of a landing the spring cannot, and gives none of it back.
void WheelCollider::StopAtFullTravel(float seconds) {
  if (!groundNear) return;
  const float excess = -Dot(body->VelocityAt(arm), normal) - std::max(0.0f, suspension.travel - rise) / seconds;
  if (excess > 0) body->AddImpulseAt(arm, normal * (excess * body->MassFeltAt(arm, normal)));
}

void WheelCollider::Grip(float load, float seconds) {
  const float stiffness = sidewaysFriction.stiffness;
  sideStiffness = sideStiffness > 0 ? std::min(stiffness, sideStiffness * (1 + kRegripRate * seconds)) : stiffness;
  slip = 0;
  if (!grounded) return;

  const Vec3 side = Cross(normal, heading), velocity = body->VelocityAt(arm);
  const float ahead = Dot(velocity, heading), across = Dot(velocity, side);
  const float slide = across / std::max(std::abs(ahead), kCrawlSpeed);
  slip = std::atan(slide);
  const float impulse = std::min(sidewaysFriction.GripAt(std::abs(slip)) * sideStiffness * load * seconds,
                                 std::abs(across) * body->MassFeltAt(arm, side));
  body->AddImpulseAt(arm, side * -std::copysign(impulse, across));

  // Past 45 degrees the wheel ploughs more than it carves.
  const float carved = std::min(std::abs(slide), 1 / std::max(slide * slide, 1.0f));
  const float share = carve * InverseLerp(kCrawlSpeed, kFullCarveSpeed, ahead);
  body->AddForce(heading * (impulse * carved * share), ForceMode::Impulse);
}

void WheelCollider::Drive(float load, float torqueShare, float seconds) {
  if (!grounded) return;
  const float perTorque = torqueShare / radius;
  const float motor = motorTorque * perTorque, brake = std::abs(brakeTorque) * perTorque;
  const float toStop = -Dot(body->Velocity(), heading) * body->mass / seconds;
  float force = motor + std::clamp(toStop - motor, -brake, brake);

  const float traction = forwardFriction.stiffness * load;
  if (std::abs(force) > forwardFriction.biteGrip * traction) {
    force = std::copysign(std::min(std::abs(force), forwardFriction.slideGrip * traction), force);
  }
  body->AddForce(heading * (force * seconds), ForceMode::Impulse);
}

}  // namespace engine
