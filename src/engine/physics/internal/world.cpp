/*
 * Keeps scenery in a tree of its own, with the solid part also in Bullet's world, and a list of
 * the bodies that Bullet moves. New colliders wait in a queue until a step or the debug drawing
 * admits them, as scenery or as part of a body. A step first brings scenery in line with its
 * nodes, then runs Bullet, collects collisions, pulls fast bodies back out of walls and looks for
 * trigger overlaps. What it finds gathers in `contacts`, and FinishFrame passes it on to
 * listeners.
 */
#include "engine/physics/internal/world.h"

#include "engine/core/log.h"
#include "engine/physics/internal/solver.h"
#include "engine/scene/debug_lines.h"

namespace engine {
namespace {

using namespace physics;

// The tree grows lopsided when a whole scene comes in, in order.
constexpr std::size_t kRebalanceAfter = 32;
// Bullet also keeps contact points for shapes that are still slightly apart; beyond this gap they
// count only if an impulse was applied.
constexpr float kTouchingGap = 0.02f;
constexpr int kMaxSweepSamples = 16;

bool HasFinitePlace(const Node& node) {
  const bool finite = IsFinite(node.Position()) && IsFinite(node.Rotation());
  if (!finite) LogError("\"{}\" was given a place that is not finite", node.Path());
  return finite;
}

void PlaceAtNode(Shape& shape) {
  const Quat rotation = shape.node.Rotation();
  // The centre already includes the scale, so it only needs turning.
  shape.SetPlace(ToBullet(shape.node.Position() + rotation * shape.center, rotation));
}

Collider& ColliderOf(const btCollisionObject& object, int child) {
  const Body* body = BodyOf(object);
  if (!body) return ShapeOf(object).collider;
  // An index outside the list, such as -1, falls back on the first solid. The body must therefore
  // have at least one.
  return body->solids[child >= 0 && child < std::ssize(body->solids) ? child : 0]->collider;
}

// Contacts are read after Bullet has resolved them, when the closing speed is already gone, so the
// velocity from before is used.
Vec3 VelocityOf(const btCollisionObject& object, Vec3 point) {
  const Body* body = BodyOf(object);
  return body ? body->VelocityBeforeContacts(point) : Vec3(0);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : solver(std::make_unique<Solver>(layers)) {
  Run::Current().On(Phase::PhysicsStep).Connect(*this, &PhysicsWorld::Step);
  Run::Current().On(Phase::PhysicsEvents).Connect(*this, &PhysicsWorld::FinishFrame);
  RunWide<DebugLines>().onCollect.Connect(*this, &PhysicsWorld::Draw);
}

// Defined here because the Solver is a complete type only once solver.h is included.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  // A mesh takes long to prepare, so that is done while its scene loads.
  if (!collider.shape && collider.form.kind == Collider::Kind::Mesh) {
    collider.shape = Shape::Build(collider);
    if (!collider.shape) return;
  }
  waiting.emplace_back(collider);
}

void PhysicsWorld::AdmitWaiting() {
  for (const auto& collider : waiting) {
    // The collider may have been destroyed or hidden while it waited; such entries are dropped.
    if (collider && collider->IsShown()) Admit(*collider);
  }
  if (waiting.size() > kRebalanceAfter) tree.optimizeTopDown(/*bu_treshold=*/4);
  waiting.clear();
}

void PhysicsWorld::Admit(Collider& collider) {
  const Node& node = collider.GetNode();
  // A collider can be queued more than once; the later entries end here.
  if (collider.shape && (collider.shape->leaf || collider.shape->body)) return;
  if (!collider.shape || collider.shape->scale != node.WorldScale()) collider.shape = Shape::Build(collider);
  if (!collider.shape) return;
  Shape& shape = *collider.shape;
  if (const Rigidbody* body = collider.Body(); body && !shape.IsMesh()) return body->simulated->Attach(shape);
  if (!HasFinitePlace(node)) return;

  // A shape that used to belong to a body would otherwise keep its last travel and be swept as if
  // it still moved.
  shape.travel = Vec3(0);
  PlaceAtNode(shape);
  shape.leaf = tree.insert(VolumeOf(shape.bounds), &shape);
  scenery.push_back({&node, node.PlaceVersion(), &shape});
  if (collider.IsTrigger()) return;
  // The mask leaves out the static group, so Bullet never pairs scenery with scenery. Triggers
  // have returned above and exist only in the tree.
  solver->world.addCollisionObject(&shape.object, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
}

// Takes the shape out of the world but does not destroy it, so a later Admit can use it again if
// the scale is unchanged.
void PhysicsWorld::Remove(Collider& collider) {
  Shape* shape = collider.shape.get();
  if (!shape) return;
  if (shape->body) shape->body->Detach(*shape);
  if (!shape->leaf) return;
  shape->refitPending = false;
  tree.remove(std::exchange(shape->leaf, nullptr));
  std::erase_if(scenery, [shape](const Scenery& entry) { return entry.shape == shape; });
  // Only solids were given to Bullet; a trigger has no broadphase handle.
  if (shape->object.getBroadphaseHandle()) solver->world.removeCollisionObject(&shape->object);
}

void PhysicsWorld::Refit(Collider& collider) {
  Shape& shape = *collider.shape;
  if (shape.body) return shape.body->Refit(shape);
  // The exchange queues a shape once however often it changes before the next step. A shape
  // outside the world is not marked at all.
  if (!shape.leaf || std::exchange(shape.refitPending, true)) return;
  refitted.emplace_back(collider);
  solidRefitted |= !collider.IsTrigger();
}

void PhysicsWorld::PlaceRefitted() {
  for (const auto& collider : refitted) {
    Shape* shape = collider ? collider->shape.get() : nullptr;
    // A shape that was removed, or that FollowScenery has just placed, is no longer pending and is
    // skipped.
    if (shape && shape->refitPending && shape->leaf && HasFinitePlace(shape->node)) PlaceScenery(*shape);
  }
  refitted.clear();
  solidRefitted = false;
}

void PhysicsWorld::PlaceScenery(Shape& shape) {
  shape.refitPending = false;
  PlaceAtNode(shape);
  btDbvtVolume volume = VolumeOf(shape.bounds);
  tree.update(shape.leaf, volume);
  // The solver's updateAabbs visits only non-static bodies, so the box of moved scenery must be
  // renewed here.
  if (shape.object.getBroadphaseHandle()) solver->world.updateSingleAabb(&shape.object);
}

void PhysicsWorld::Add(Rigidbody& body) {
  body.simulated = std::make_unique<Body>(body);
  bodies.push_back(body.simulated.get());
  solver->world.addRigidBody(&body.simulated->rigid);
  for (Collider* collider : body.GetNode().GetAllInTree<Collider>(Search::Active)) {
    // Colliders that came in as scenery before the body did are taken out and queued, so that
    // Admit attaches them to it.
    Remove(*collider);
    waiting.emplace_back(collider);
  }
}

void PhysicsWorld::Remove(Rigidbody& body) {
  for (Shape* shape : body.simulated->shapes) {
    // The Body is destroyed below, so its shapes must let go of it first. Back in the queue, they
    // can return as scenery.
    shape->body = nullptr;
    waiting.emplace_back(shape->collider);
  }
  solver->world.removeRigidBody(&body.simulated->rigid);
  std::erase(bodies, body.simulated.get());
  body.simulated.reset();
}

void PhysicsWorld::FollowScenery() {
  // Runs backwards because Remove erases the current entry; the entries that shift down have
  // already been visited.
  for (std::size_t i = scenery.size(); i-- > 0;) {
    Scenery& entry = scenery[i];
    const std::uint32_t version = entry.node->PlaceVersion();
    // The version is stored even when the place is not finite, so the error is logged once per
    // change and not at every step.
    if (std::exchange(entry.placeVersion, version) == version || !HasFinitePlace(*entry.node)) continue;
    Shape& shape = *entry.shape;
    if (shape.scale != shape.node.WorldScale()) {
      // The shape must leave the world before Admit will take it; AdmitWaiting below then rebuilds
      // it at the new scale within the same step.
      Remove(shape.collider);
      waiting.emplace_back(shape.collider);
      continue;
    }
    PlaceScenery(shape);
  }
  // What moved is placed already, whatever else changed.
  PlaceRefitted();
  AdmitWaiting();
}

void PhysicsWorld::Step() {
  FollowScenery();
  for (Body* body : bodies) {
    body->BeginStep(kFrameSeconds);
    if (std::exchange(body->contactsStale, false)) solver->ForgetContacts(body->rigid);
  }
  // With zero substeps Bullet advances once by exactly this time, with no accumulator of its own.
  if (!bodies.empty()) solver->world.stepSimulation(kFrameSeconds, /*maxSubSteps=*/0);
  NoteCollisions();
  for (Body* body : bodies) {
    body->EndStep();
    CatchTunnelling(*body);
  }
  // Runs after every body has finished its step, so that pairs are compared at their final places.
  NoteOverlaps();
  contacts.EndStep();
}

// Reports at most one touch per manifold, the contact with the highest closing speed.
void PhysicsWorld::NoteCollisions() {
  for (int i = 0; i < solver->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *solver->dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject &a = *manifold.getBody0(), &b = *manifold.getBody1();
    const btManifoldPoint* hardest = nullptr;
    float impactSpeed = 0;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& contact = manifold.getContactPoint(j);
      if (contact.getDistance() > kTouchingGap && contact.getAppliedImpulse() <= 0) continue;
      const Vec3 point = FromBullet(contact.m_positionWorldOnB);
      // The normal points from b to a, so a positive value means they approach. If a falls at (0,
      // -5, 0) onto scenery with normal (0, 1, 0), the closing speed is 5.
      const float closing = Dot(VelocityOf(b, point) - VelocityOf(a, point), FromBullet(contact.m_normalWorldOnB));
      // The first contact that qualifies is kept even when the two are parting; its speed is then
      // 0.
      if (hardest && closing <= impactSpeed) continue;
      hardest = &contact;
      impactSpeed = std::max(0.0f, closing);
    }
    if (!hardest) continue;
    Body *bodyA = BodyOf(a), *bodyB = BodyOf(b);
    // Only contact with scenery counts here. The dispatcher refuses pairs of static objects, so
    // when one of the two is null the other is a body.
    if (!(bodyA && bodyB) && std::abs(hardest->m_normalWorldOnB.y()) < kSteepestGround) {
      (bodyA ? bodyA : bodyB)->owner.scraping = true;
    }
    contacts.NoteTouch(ColliderOf(a, hardest->m_index0), ColliderOf(b, hardest->m_index1),
                       FromBullet(hardest->m_positionWorldOnB), FromBullet(hardest->m_normalWorldOnB), impactSpeed);
  }
}

// Contacts push a shape back out of a wall only while its middle is on the near side, so keep it there.
void PhysicsWorld::CatchTunnelling(Body& body) {
  for (Shape* shape : body.solids) {
    const float length = Length(shape->travel);
    // With an inner radius of 0.4, a step of 0.1 is left to the contacts, while one of 0.3 casts a
    // ray 0.5 long from where the middle was.
    if (length < shape->innerRadius / 2) continue;
    const Vec3 end = FromBullet(shape->Place().getOrigin());
    const Ray path{end - shape->travel, shape->travel / length};
    const auto hit =
        Raycast(path, length + shape->innerRadius / 2, {.layers = layers.MetBy(body.node), .bodies = false});
    if (!hit) continue;
    // Must be read before PushBack, which takes away the speed into the surface.
    const float impactSpeed = -Dot(body.owner.Velocity(), hit->normal);
    // Puts the middle one inner radius in front of the surface. With a radius of 0.5 and the
    // middle 0.2 behind the wall, the dot product is -0.2 and the push 0.7.
    body.PushBack(hit->normal * (shape->innerRadius - Dot(end - hit->point, hit->normal)), hit->normal);
    contacts.NoteTouch(shape->collider, *hit->collider, hit->point, hit->normal, std::max(0.0f, impactSpeed));
  }
}

void PhysicsWorld::NoteOverlaps() {
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const Body& body = *bodies[i];
    if (body.shapes.empty()) continue;
    const auto meet = [&](Shape& other) {
      for (Shape* shape : body.shapes) NoteIfOverlapping(*shape, other);
    };
    VisitScenery(body.sweptBounds, meet);
    // Stopping short of i tests each pair of bodies once. Scenery is never tested against scenery.
    for (std::size_t j = 0; j < i; ++j) {
      if (!Intersect(body.sweptBounds, bodies[j]->sweptBounds)) continue;
      for (Shape* other : bodies[j]->shapes) meet(*other);
    }
  }
}

// Tries places all along the step, so that no trigger is too thin to be noticed.
void PhysicsWorld::NoteIfOverlapping(Shape& mover, Shape& other) {
  if (!(mover.collider.IsTrigger() || other.collider.IsTrigger()) || other.IsMesh()) return;
  if (!layers.Meet(mover.node, other.node)) return;
  const Vec3 travel = mover.travel - other.travel;
  const float stride = std::max(mover.innerRadius + other.innerRadius, 1e-3f);
  // A relative travel of 3 and a stride of 0.5 give 7 samples. The cap is applied before the cast,
  // so a huge travel cannot overflow the int.
  const int samples = static_cast<int>(std::min<float>(1 + Length(travel) / stride, kMaxSweepSamples));
  for (int i = 0; i < samples; ++i) {
    // Starts at the end of the step and works back. The starting place itself is left out, and the
    // return at the first hit notes the pair once.
    const Vec3 back = travel * (static_cast<float>(i) / static_cast<float>(samples));
    if (!Intersect({mover.bounds.min - back, mover.bounds.max - back}, other.bounds)) continue;
    const btTransform place(mover.Place().getBasis(), mover.Place().getOrigin() - ToBullet(back));
    if (other.Overlaps(mover.Convex(), place)) return contacts.NoteOverlap(mover.collider, other.collider);
  }
}

void PhysicsWorld::FinishFrame() {
  const float sinceStep = Run::Current().StepFraction() * kFrameSeconds;
  for (Body* body : bodies) {
    if (sinceStep == 0 || !body->owner.interpolate || body->owner.IsImmovable()) continue;
    // Anything the game did to the node must be taken over first, or ShowPlace would overwrite it.
    body->ReadPlace();
    body->ShowPlace(sinceStep);
  }
  contacts.Deliver();
}

}  // namespace engine
