// A body that the physics moves. Its node may still be placed or turned by hand at any time: the body takes the new
// place and keeps its velocity. A value that is not finite is logged and dropped.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class WheelCollider;
namespace physics {
struct Body;
}

inline constexpr float kGravity = 9.81f;
// The upward part of the normal of the steepest ground; what is steeper is a wall.
inline constexpr float kSteepestGround = 0.55f;

// The first two act during the next step, the others at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// World axes along or about which a body may not move.
struct FrozenAxes {
  glm::bvec3 position{false};
  glm::bvec3 rotation{false};

  static FrozenAxes All() { return {glm::bvec3(true), glm::bvec3(true)}; }
  static FrozenAxes Rotation() { return {.rotation = glm::bvec3(true)}; }
  bool operator==(const FrozenAxes&) const = default;
};

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1;
  // The share of its speed, and of its spin, that the body loses in a second.
  float drag = 0;
  float angularDrag = 0.05f;
  // More drag while it scrapes along steep scenery. Unlike friction, this never holds it fast.
  float wallDrag = 0;
  // Both in the node's axes. Moving the centre of mass leaves the inertia as it is.
  Vec3 centerOfMass{0};
  Vec3 inertia{1};
  FrozenAxes frozen;
  bool useGravity = true;
  // Moved by hand only; it still pushes other bodies and sets off triggers.
  bool isKinematic = false;
  // Keeps the node moving between steps while time runs slowly.
  bool interpolate = false;

  Vec3 Velocity() const { return velocity; }
  float Speed() const { return Length(velocity); }
  void SetVelocity(Vec3 value);
  // In radians a second, about the world's axes.
  Vec3 AngularVelocity() const { return angularVelocity; }
  void SetAngularVelocity(Vec3 value);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  // For a point at `arm` from the centre of mass: its velocity, the mass felt when it is pushed along `direction`,
  // and the push itself.
  Vec3 VelocityAt(Vec3 arm) const { return velocity + Cross(angularVelocity, arm); }
  float MassFeltAt(Vec3 arm, Vec3 direction) const;
  void AddImpulseAt(Vec3 arm, Vec3 impulse);

  bool IsImmovable() const { return isKinematic || frozen == FrozenAxes::All(); }

  void OnShow() override;
  void OnHide() override;

 private:
  friend class PhysicsWorld;
  friend class WheelCollider;
  friend struct physics::Body;

  bool Accepts(Vec3 value, const char* what) const;
  Vec3 SpinFrom(Vec3 angularImpulse) const;
  // All of a step but the contacts: forces, drag and wheels.
  void Accelerate(float seconds);

  Vec3 velocity{0};
  Vec3 angularVelocity{0};
  Vec3 acceleration{0};
  Vec3 angularAcceleration{0};
  bool scraping = false;
  std::vector<WheelCollider*> wheels;
  std::unique_ptr<physics::Body> simulated;
};

}  // namespace engine
