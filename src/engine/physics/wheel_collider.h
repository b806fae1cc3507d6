// A sprung wheel that carries the Rigidbody above it over the scenery. Its node marks the hub of the wheel at rest
// under its load.
//
// The model is made for play: grip does not vary with the load, so bumps do not upset a line; tyres push at the height
// of the centre of mass, and while a body has wheels a knock can only turn it about the vertical, so nothing flips it.
#pragma once

#include "engine/physics/rigidbody.h"

namespace engine {

// Grip, as a multiple of the wheel's equal share of the body's weight. It rises in a straight line to `biteGrip`, runs
// on to `slideGrip` and stays there; `stiffness` scales it all. Sideways slip is the slip angle in radians. Forwards, a
// wheel passes on any force up to `biteGrip`; asked for more it spins or locks, and gives `slideGrip`.
struct FrictionCurve {
  float biteSlip = 0.07f;
  float biteGrip = 1;
  float slideSlip = 0.6f;
  float slideGrip = 0.8f;
  float stiffness = 1;

  // Before `stiffness`.
  float GripAt(float slip) const;
};

struct Suspension {
  // How far the hub can rise from its rest, and how far below it the wheel still finds the ground.
  float travel = 0.12f;
  float droop = 0.25f;
  // In radians a second. The spring suits itself to the load.
  float frequency = 18;
  // 1 settles without swinging.
  float damping = 0.9f;
  // How hard the wheel may hold on over a crest, in multiples of gravity.
  float cling = 0.8f;
};

class WheelCollider : public Component {
 public:
  float radius = 0.35f;
  // Only as something to spin up: a heavy wheel takes some of the torque.
  float mass = 20;
  Suspension suspension;
  FrictionCurve forwardFriction;
  FrictionCurve sidewaysFriction;
  // The share of the energy of a sideways slide that goes into forward speed instead of being scrubbed off.
  float carve = 0.95f;

  float motorTorque = 0;
  float brakeTorque = 0;
  // Positive turns right.
  float steerAngle = 0;

  // As of the last step. A wheel that is switched off touches nothing.
  bool IsGrounded() const { return grounded; }
  Vec3 GroundNormal() const { return normal; }
  // How far the hub is above its rest, in -droop..travel.
  float Compression() const;
  // In degrees; positive while the wheel slides to its right.
  float SlipAngle() const { return Degrees(slip); }

  void OnShow() override;
  void OnHide() override;

 private:
  friend class Rigidbody;

  static void Carry(Rigidbody& body, float seconds);
  void DropBadInput();
  void FindGround(float seconds);
  float SpringImpulse(float sprungMass, float seconds) const;
  void StopAtFullTravel(float seconds);
  void Grip(float load, float seconds);
  void Drive(float load, float torqueShare, float seconds);

  Handle<Rigidbody> body;
  bool grounded = false;
  // The ground is under the wheel, or will be within this step.
  bool groundNear = false;
  float rise = 0;
  float slip = 0;
  // Follows the sideways stiffness: down at once, up over a moment, so that a slide is caught smoothly.
  float sideStiffness = 0;
  Vec3 normal = kUp;
  Vec3 heading = kForward;
  // From the centre of mass, and level with it.
  Vec3 arm{0};
};

}  // namespace engine
