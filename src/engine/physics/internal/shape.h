// A collider as the simulation holds it.
#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/core/shapes.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace engine::physics {

struct Body;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline bool Intersect(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
         b.min.y <= a.max.y;
}

struct Shape {
  // Null, after logging why, for a collider that makes no sense.
  static std::unique_ptr<Shape> Build(Collider& collider);
  // Takes the collider's new size and centre into the geometry it has. False when it must be built anew instead.
  bool Refit();

  const btTransform& Place() const { return object.getWorldTransform(); }
  void SetPlace(const btTransform& place);
  bool IsMesh() const { return triangles != nullptr; }
  const btConvexShape& Convex() const { return static_cast<const btConvexShape&>(*geometry); }
  bool Overlaps(const btConvexShape& other, const btTransform& otherPlace) const;

  Collider& collider;
  Node& node;
  // The node's scale, which is baked into the geometry.
  Vec3 scale;
  Vec3 center;
  // The radius of the largest ball inside.
  float innerRadius = 0;
  std::vector<Vec3> scaledPositions;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btCollisionShape> geometry;
  btCollisionObject object;
  Bounds bounds;

  // A shape in the world has either a leaf, as scenery, or a body.
  btDbvtNode* leaf = nullptr;
  Body* body = nullptr;
  // Relative to the body's centre of mass.
  btTransform placeInBody = btTransform::getIdentity();
  // How far the last step carried it.
  Vec3 travel{0};
  // Scenery whose size or centre changed, and which is yet to be placed anew.
  bool refitPending = false;
};

inline Shape& ShapeOf(const btCollisionObject& object) { return *static_cast<Shape*>(object.getUserPointer()); }

}  // namespace engine::physics
