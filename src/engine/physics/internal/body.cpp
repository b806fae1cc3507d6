/*
 * Keeps a Rigidbody, its scene node and a Bullet body in step. BeginStep reads the node's place,
 * fits the shapes and loads mass and velocities into `rigid`; EndStep brings the result back to
 * the owner, the node and the shapes. `position` and `rotation` are the simulated place, the
 * `shown` pair what the node was last given, so a difference means that something else moved it.
 * `solids` must keep the order of the compound's children, since the two are matched by index.
 */
#include "engine/physics/internal/body.h"

#include "engine/core/log.h"

namespace engine::physics {

// Mass and inertia of 1 only serve until BeginStep sets the owner's. Bullet's own gravity and its
// putting to sleep are switched off.
Body::Body(Rigidbody& owner) : owner(owner), node(owner.GetNode()), rigid(1, nullptr, &compound, {1, 1, 1}) {
  rigid.setUserPointer(this);
  rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
  rigid.forceActivationState(DISABLE_DEACTIVATION);
  ReadPlace();
}

void Body::Attach(Shape& shape) {
  shape.body = this;
  shape.travel = Vec3(0);
  shapes.push_back(&shape);
  if (!shape.collider.IsTrigger()) {
    solids.push_back(&shape);
    compound.addChildShape(shape.placeInBody, shape.geometry.get());
    contactsStale = true;
  }
  // The order matters: FitShapes needs the centre of mass that ReadPlace takes over, and
  // PlaceShapes needs the places that FitShapes works out.
  ReadPlace();
  FitShapes();
  PlaceShapes();
}

void Body::Detach(Shape& shape) {
  shape.body = nullptr;
  std::erase(shapes, &shape);
  const auto solid = std::find(solids.begin(), solids.end(), &shape);
  if (solid == solids.end()) return;
  // The compound fills the gap with its last child.
  compound.removeChildShapeByIndex(static_cast<int>(solid - solids.begin()));
  compound.recalculateLocalAabb();
  *solid = solids.back();
  solids.pop_back();
  contactsStale = true;
}

// A new size can leave the child's transform as it was, and FitShapes then skips it, so the
// compound's box is recalculated here.
void Body::Refit(Shape& shape) {
  FitShapes();
  if (std::find(solids.begin(), solids.end(), &shape) != solids.end()) {
    compound.recalculateLocalAabb();
    contactsStale = true;
  }
  PlaceShapes();
}

void Body::ReadPlace() {
  // A bad rotation spoils the world position too, so both go back together.
  if (!IsFinite(node.Position()) || !IsFinite(node.Rotation())) {
    LogError("\"{}\" was given a place that is not finite", node.Path());
    ShowPlace(0);
  }
  // A node left where ShowPlace put it changes nothing, even if it was shown ahead: at position 10
  // and speed 5, 0.02 s shows 10.1, yet `position` stays 10.
  if (node.Position() != shownPosition) position = shownPosition = node.Position();
  if (node.Rotation() != shownRotation) TurnByHand(shownRotation = node.Rotation());
  if (!owner.Accepts(owner.centerOfMass, "centre of mass")) owner.centerOfMass = centerOfMass;
  centerOfMass = owner.centerOfMass;
  // Bullet places a body by its centre of mass, the node by its origin; EndStep takes the same
  // offset off again.
  rigid.setCenterOfMassTransform(ToBullet(position + rotation * centerOfMass, rotation));
}

// Spin that the hand turns back is taken away, or a body that is held level would wind up and roll off.
void Body::TurnByHand(Quat turned) {
  const Quat turn = Inverse(rotation) * turned;
  // For a small turn, x, y and z are half the angle in radians, hence the 2. The sign of w picks
  // the shorter way round.
  const Vec3 handSpin = Vec3(turn.x, turn.y, turn.z) * std::copysign(2 / kFrameSeconds, turn.w);
  const Vec3 spin = Inverse(rotation) * owner.angularVelocity;
  // On each axis the result stays between zero and the old spin: with a spin of 2, a hand's -0.5
  // leaves 1.5, -3 leaves 0 and +1 leaves 2.
  owner.angularVelocity = rotation * glm::clamp(spin + handSpin, glm::min(spin, 0.0f), glm::max(spin, 0.0f));
  rotation = turned;
}

void Body::ShowPlace(float seconds) {
  node.SetPosition(position + owner.velocity * seconds);
  node.SetRotation(rotation);
  // Read back from the node, so that any rounding there is not taken for a move by hand.
  shownPosition = node.Position();
  shownRotation = node.Rotation();
}

// Goes by the local places: far from the origin, the difference of two world places would tremble.
void Body::FitShapes() {
  float friction = 0;
  for (Shape* shape : shapes) {
    Vec3 offset = shape->collider.GetForm().center;
    Quat turn = kNoRotation;
    // Climbs to the body's node, applying each link's scale, turn and place. The body's own scale
    // follows below; a result that is not finite leaves the last place standing.
    for (const Node* link = &shape->node; link && link != &node; link = link->Parent()) {
      offset = link->LocalPosition() + link->LocalRotation() * (offset * link->LocalScale());
      turn = link->LocalRotation() * turn;
    }
    if (IsFinite(offset) && IsFinite(turn))
      shape->placeInBody = ToBullet(offset * node.WorldScale() - centerOfMass, turn);
  }
  for (int i = 0; i < std::ssize(solids); ++i) {
    // The compound has a single friction, the highest among its solids. Triggers do not count.
    friction = std::max(friction, solids[i]->collider.Friction());
    if (compound.getChildTransform(i) == solids[i]->placeInBody) continue;
    compound.updateChildTransform(i, solids[i]->placeInBody);
    contactsStale = true;
  }
  rigid.setFriction(friction);
}

void Body::PlaceShapes() {
  for (Shape* shape : shapes) shape->SetPlace(rigid.getWorldTransform() * shape->placeInBody);
}

void Body::BeginStep(float seconds) {
  ReadPlace();
  // The node may still show a place ahead of the simulation; it goes back before the shapes are
  // fitted.
  if (position != shownPosition) ShowPlace(0);
  FitShapes();
  for (Shape* shape : shapes) shape->object.setWorldTransform(rigid.getWorldTransform() * shape->placeInBody);

  owner.Accelerate(seconds);
  // Kept before the solver changes them, for VelocityBeforeContacts.
  freeVelocity = owner.velocity;
  freeSpin = owner.angularVelocity;

  Vec3 turnable(glm::not_(owner.frozen.rotation));
  // With wheels, only turning about y is left to the solver.
  if (!owner.wheels.empty()) turnable *= kUp;
  rigid.setLinearFactor(ToBullet(Vec3(glm::not_(owner.frozen.position))));
  rigid.setAngularFactor(ToBullet(turnable));
  // Bullet takes a mass of 0 as one that nothing can push.
  const float movable = owner.IsImmovable() ? 0 : 1;
  rigid.setMassProps(owner.mass * movable, ToBullet(owner.inertia * movable));
  rigid.updateInertiaTensor();
  rigid.setLinearVelocity(ToBullet(freeVelocity));
  rigid.setAngularVelocity(ToBullet(freeSpin));
}

void Body::EndStep() {
  if (!owner.IsImmovable()) {
    owner.SetVelocity(FromBullet(rigid.getLinearVelocity()));
    owner.SetAngularVelocity(FromBullet(rigid.getAngularVelocity()));
    rotation = Normalized(FromBullet(rigid.getOrientation()));
    position = FromBullet(rigid.getCenterOfMassPosition()) - rotation * centerOfMass;
    ShowPlace(0);
  }
  sweptBounds = {};
  for (Shape* shape : shapes) {
    const btVector3 before = shape->Place().getOrigin();
    shape->SetPlace(rigid.getWorldTransform() * shape->placeInBody);
    shape->travel = FromBullet(shape->Place().getOrigin() - before);
    sweptBounds.Include(shape->bounds);
    // Adds where the shape began the step: one that spans 4..5 after a travel of 3 also covers
    // 1..2, so the sweep is 1..5.
    sweptBounds.Include(Bounds{shape->bounds.min - shape->travel, shape->bounds.max - shape->travel});
  }
}

void Body::PushBack(Vec3 offset, Vec3 normal) {
  position += offset;
  // Takes away only the speed into the surface: (3, -2, 0) against a normal of (0, 1, 0) becomes
  // (3, 0, 0), and a body moving off keeps its velocity.
  owner.velocity -= normal * std::min(0.0f, Dot(owner.velocity, normal));
  rigid.translate(ToBullet(offset));
  // Travel grows with the push, so that place minus travel still gives the start of the step.
  for (Shape* shape : shapes) shape->travel += offset;
  PlaceShapes();
  ShowPlace(0);
}

Vec3 Body::VelocityBeforeContacts(Vec3 point) const {
  return freeVelocity + Cross(freeSpin, point - FromBullet(rigid.getCenterOfMassPosition()));
}

}  // namespace engine::physics
