/*
 * Asks the run's PhysicsWorld for the shapes near a ray or a sphere and lets Bullet test each one
 * exactly. VisitShapes applies the filter and narrows the candidates by a box, so the lambdas hold
 * just the precise test. Input that is not finite is logged and finds nothing.
 */
#include "engine/physics/queries.h"

#include "engine/core/log.h"
#include "engine/physics/internal/world.h"

namespace engine {

using namespace physics;

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
  const Vec3 end = ray.At(maxDistance);
  // The end point depends on origin, direction and length together, so this also refuses an
  // infinite maxDistance.
  if (!IsFinite(end)) {
    LogError("A ray that is not finite was cast");
    return std::nullopt;
  }
  const btTransform from = ToBullet(ray.origin, kNoRotation), to = ToBullet(end, kNoRotation);
  btCollisionWorld::ClosestRayResultCallback nearest(from.getOrigin(), to.getOrigin());
  const Bounds reach{glm::min(ray.origin, end), glm::max(ray.origin, end)};
  RunWide<PhysicsWorld>().VisitShapes(reach, filter, [&](Shape& shape) {
    // `nearest` is shared by all the tests, so a farther shape visited later cannot replace a
    // nearer hit.
    btCollisionWorld::rayTestSingle(from, to, &shape.object, shape.geometry.get(), shape.Place(), nearest);
  });
  if (!nearest.hasHit()) return std::nullopt;
  return RayHit{&ShapeOf(*nearest.m_collisionObject).collider, FromBullet(nearest.m_hitPointWorld),
                Normalized(FromBullet(nearest.m_hitNormalWorld), -ray.direction),
                nearest.m_closestHitFraction * maxDistance};
}

void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, const QueryFilter& filter) {
  found.clear();
  if (!IsFinite(center + radius)) {
    LogError("A sphere that is not finite was searched");
    return;
  }
  const btSphereShape sphere(radius);
  const auto distance = [center](const Collider* collider) { return Distance(collider->GetNode().Position(), center); };
  RunWide<PhysicsWorld>().VisitShapes({center - radius, center + radius}, filter, [&](Shape& shape) {
    if (!shape.Overlaps(sphere, ToBullet(center, kNoRotation))) return;
    const auto nearer = [&](const Collider* a, const Collider* b) { return distance(a) < distance(b); };
    // Inserting in order keeps the list sorted: a node at distance 2 goes between those at 1 and
    // 3, and equal distances stay in the order visited.
    found.insert(std::upper_bound(found.begin(), found.end(), &shape.collider, nearer), &shape.collider);
  });
}

void SetLayersMeet(int a, int b, bool meet) { RunWide<PhysicsWorld>().layers.Set(a, b, meet); }

}  // namespace engine
