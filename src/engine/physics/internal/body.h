// A Rigidbody as the simulation holds it. The Rigidbody works out the velocities; Bullet settles the contacts and
// moves the body.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/shape.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

struct Body {
  explicit Body(Rigidbody& owner);

  void Attach(Shape& shape);
  void Detach(Shape& shape);
  // After the shape's size or centre changed in place.
  void Refit(Shape& shape);
  // Takes over whatever the game has done to the node since ShowPlace.
  void ReadPlace();
  void BeginStep(float seconds);
  void EndStep();
  // Puts the node where the body will be `seconds` after the last step.
  void ShowPlace(float seconds);
  // Moves the body without a step, and takes away its speed into the surface with this normal.
  void PushBack(Vec3 offset, Vec3 normal);
  Vec3 VelocityBeforeContacts(Vec3 point) const;

  Rigidbody& owner;
  Node& node;
  btCompoundShape compound{/*enableDynamicAabbTree=*/false};
  btRigidBody rigid;
  std::vector<Shape*> shapes;
  // In the order of the compound's children.
  std::vector<Shape*> solids;
  // Around all shapes, over the whole of the last step.
  Bounds sweptBounds;
  // The contacts that Bullet remembers no longer fit the body.
  bool contactsStale = false;

 private:
  void TurnByHand(Quat turned);
  void FitShapes();
  void PlaceShapes();

  Vec3 position{0}, shownPosition{0};
  Quat rotation = kNoRotation, shownRotation = kNoRotation;
  Vec3 centerOfMass{0};
  Vec3 freeVelocity{0}, freeSpin{0};
};

}  // namespace engine::physics
