#include "engine/physics/internal/solver.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace engine::physics {
namespace {

// Bullet's own pools take megabytes; it falls back on the heap should these run out.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

// A body sliding over a mesh would trip on the edges between its triangles. Give such a contact the face's normal.
bool SmoothOverEdges(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                     const btCollisionObjectWrapper* b, int, int) {
  constexpr float kLeastAgreement = 0.4f;
  const btCollisionObjectWrapper* mesh = a->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE ? a : b;
  if (mesh->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;
  btVector3 face;
  static_cast<const btTriangleShape*>(mesh->getCollisionShape())->calcNormal(face);
  face = mesh->getWorldTransform().getBasis() * face;
  const float agreement = face.dot(contact.m_normalWorldOnB);
  if (!(std::abs(agreement) >= kLeastAgreement)) return false;

  contact.m_normalWorldOnB = agreement > 0 ? face : -face;
  contact.m_positionWorldOnB = contact.m_positionWorldOnA - contact.m_normalWorldOnB * contact.m_distance1;
  contact.m_localPointB = b->getCollisionObject()->getWorldTransform().invXform(contact.m_positionWorldOnB);
  return true;
}

const Node& NodeOf(const btCollisionObject& object) {
  const Body* body = BodyOf(object);
  return body ? body->node : ShapeOf(object).node;
}

}  // namespace

Solver::Solver(const LayerTable& layers)
    : configuration(SmallPools()),
      dispatcher(&configuration, layers),
      world(&dispatcher, &broadphase, &constraints, &configuration) {
  gContactAddedCallback = SmoothOverEdges;
  world.setGravity({0, 0, 0});
  // Push overlapping bodies apart without giving them speed, however slight the overlap.
  world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

void Solver::ForgetContacts(btCollisionObject& object) {
  broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

bool Solver::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return !(a->isStaticObject() && b->isStaticObject()) && layers.Meet(NodeOf(*a), NodeOf(*b));
}

void Solver::World::updateAabbs() {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) updateSingleAabb(m_nonStaticRigidBodies[i]);
}

}  // namespace engine::physics
