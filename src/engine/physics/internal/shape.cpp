/*
 * Turns a collider's form and its node's scale into Bullet geometry, and answers whether two
 * shapes overlap. Build checks the form, makes the geometry and ties the collision object to the
 * Shape; Refit later changes size and centre without replacing that geometry. Neither one places
 * the shape: SetPlace must follow, and it also renews the bounds that overlap tests rely on.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/log.h"

namespace engine::physics {
namespace {

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }
float Smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }

bool ConvexOverlap(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b,
                   const btTransform& placeB) {
  // The distance is that between the cores; each shape is its core grown by its margin.
  btGjkEpaSolver2::sResults gap;
  if (!btGjkEpaSolver2::Distance(&a, placeA, &b, placeB, placeA.getOrigin() - placeB.getOrigin(), gap)) {
    // Distance fails both when the cores themselves intersect and when the search gives up; only
    // the first counts as an overlap.
    return gap.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  // A sphere's core is its centre and its margin is its radius, so radii of 1 and 0.5 overlap at a
  // distance of 1.4 but not at 1.6.
  return gap.distance <= a.getMargin() + b.getMargin();
}

// Gives null for a usable form. The order of the checks matters: the largest index can only be
// read once the list is known not to be empty.
const char* FaultOf(const Collider& collider, Vec3 scale) {
  const Collider::Form& form = collider.GetForm();
  // One sum tests all the terms, since an infinity or NaN in any of them leaves the result not
  // finite.
  if (!IsFinite(form.size * scale + form.center + form.radius + form.length)) return "has a size that is not finite";
  if (form.kind != Collider::Kind::Mesh) return nullptr;
  if (collider.IsTrigger() || collider.Body()) return "is a mesh, which can only be solid scenery";
  if (form.indices.empty() || form.indices.size() % 3 != 0) return "has no whole number of triangles";
  if (*std::max_element(form.indices.begin(), form.indices.end()) >= form.positions.size()) {
    return "has an index beyond its positions";
  }
  const auto finite = [](Vec3 position) { return IsFinite(position); };
  return std::all_of(form.positions.begin(), form.positions.end(), finite) ? nullptr
                                                                           : "has a position that is not finite";
}

// As a box built with these half extents would be: the margin inside the corners, thinner for a thin box.
void SizeBox(btBoxShape& box, Vec3 half) {
  // setSafeMargin can only lower the margin, so the default comes back first, or a box that was
  // once thin would keep its thin margin. For half extents (1, 1, 0.1) the thin side starts at 0.1
  // - 0.04 = 0.06; the margin then drops to 0.01 and Bullet corrects that side to 0.09.
  box.setMargin(CONVEX_DISTANCE_MARGIN);
  box.setImplicitShapeDimensions(ToBullet(half) - btVector3(1, 1, 1) * box.getMargin());
  box.setSafeMargin(ToBullet(half));
}

void BuildCapsule(Shape& shape, const Collider::Form& form) {
  const int axis = static_cast<int>(form.axis);
  Vec3 across = glm::abs(shape.scale);
  // Zeroing the long axis leaves only the two across it for the radius. With axis Y, radius 0.5,
  // length 2 and scale (1, 2, 3), the radius is 1.5 and the trunk 2 * 2 - 3 = 1. The form's length
  // includes the caps and Bullet's does not; a length too short for them gives a ball.
  const float along = std::exchange(across[axis], 0);
  const float radius = shape.innerRadius = form.radius * Largest(across);
  const float trunk = std::max(0.0f, form.length * along - 2 * radius);
  switch (form.axis) {
    case Collider::Axis::X: shape.geometry = std::make_unique<btCapsuleShapeX>(radius, trunk); break;
    case Collider::Axis::Y: shape.geometry = std::make_unique<btCapsuleShape>(radius, trunk); break;
    case Collider::Axis::Z: shape.geometry = std::make_unique<btCapsuleShapeZ>(radius, trunk); break;
  }
}

void BuildMesh(Shape& shape, const Collider::Form& form) {
  const std::vector<Vec3>* positions = &form.positions;
  if (shape.scale != Vec3(1)) {
    for (Vec3 position : form.positions) shape.scaledPositions.push_back(position * shape.scale);
    positions = &shape.scaledPositions;
  }
  btIndexedMesh mesh;
  mesh.m_numTriangles = static_cast<int>(form.indices.size() / 3);
  // Bullet keeps these pointers and copies nothing, so the form's indices, and its positions when
  // unscaled, must stay where they are for as long as the shape lives.
  mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(form.indices.data());
  mesh.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
  mesh.m_numVertices = static_cast<int>(positions->size());
  mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(positions->data());
  mesh.m_vertexStride = sizeof(Vec3);
  shape.triangles = std::make_unique<btTriangleIndexVertexArray>();
  shape.triangles->addIndexedMesh(mesh);

  Bounds bounds;
  for (Vec3 position : *positions) bounds.Include(position);
  // Must be set before the tree is built below, which then need not work out the bounds from the
  // triangles.
  shape.triangles->setPremadeAabb(ToBullet(bounds.min), ToBullet(bounds.max));
  shape.geometry =
      std::make_unique<btBvhTriangleMeshShape>(shape.triangles.get(), /*useQuantizedAabbCompression=*/true);
  // Without this flag Bullet would not call the contact callback that the solver installs to
  // smooth over triangle edges.
  shape.object.setCollisionFlags(shape.object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

}  // namespace

std::unique_ptr<Shape> Shape::Build(Collider& collider) {
  Node& node = collider.GetNode();
  const Vec3 scale = node.WorldScale();
  if (const char* fault = FaultOf(collider, scale)) {
    LogError("The collider of \"{}\" {}", node.Path(), fault);
    return nullptr;
  }
  const Collider::Form& form = collider.GetForm();
  std::unique_ptr<Shape> shape(new Shape{collider, node, scale, form.center * scale});
  switch (form.kind) {
    case Collider::Kind::Box: {
      // A mirrored node has a negative scale, which may flip the centre's offset but not the size.
      // Size (2, 4, 1) at scale (-1, 1, 1) gives half extents (1, 2, 0.5) and an inner radius of
      // 0.5.
      const Vec3 half = glm::abs(form.size * scale) / 2.0f;
      shape->innerRadius = Smallest(half);
      shape->geometry = std::make_unique<btBoxShape>(ToBullet(half));
      break;
    }
    case Collider::Kind::Sphere:
      // A ball cannot be stretched, so the largest of the three scales counts.
      shape->innerRadius = form.radius * Largest(glm::abs(scale));
      shape->geometry = std::make_unique<btSphereShape>(shape->innerRadius);
      break;
    case Collider::Kind::Capsule: BuildCapsule(*shape, form); break;
    case Collider::Kind::Mesh: BuildMesh(*shape, form); break;
  }
  shape->object.setCollisionShape(shape->geometry.get());
  shape->object.setUserPointer(shape.get());
  shape->object.setFriction(collider.Friction());
  shape->object.forceActivationState(ISLAND_SLEEPING);
  return shape;
}

bool Shape::Refit() {
  // The geometry has the old scale baked in, so a new scale needs a new build. On false nothing
  // has been changed.
  if (scale != node.WorldScale() || FaultOf(collider, scale)) return false;
  const Collider::Form& form = collider.GetForm();
  center = form.center * scale;
  if (form.kind == Collider::Kind::Box) {
    const Vec3 half = glm::abs(form.size * scale) / 2.0f;
    innerRadius = Smallest(half);
    SizeBox(static_cast<btBoxShape&>(*geometry), half);
  }
  return true;
}

void Shape::SetPlace(const btTransform& place) {
  object.setWorldTransform(place);
  btVector3 low, high;
  geometry->getAabb(place, low, high);
  bounds = {FromBullet(low), FromBullet(high)};
}

bool Shape::Overlaps(const btConvexShape& other, const btTransform& otherPlace) const {
  if (!IsMesh()) return ConvexOverlap(Convex(), Place(), other, otherPlace);

  struct Finder : btTriangleCallback {
    void processTriangle(btVector3* corners, int, int) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      // Bullet's default margin would make the triangle thicker than the surface it stands for.
      triangle.setMargin(0);
      // The callback cannot end the walk, so after a hit the remaining triangles skip the costly
      // test.
      found = found || ConvexOverlap(triangle, btTransform::getIdentity(), *other, place);
    }
    const btConvexShape* other;
    btTransform place;
    bool found = false;
  } finder;
  finder.other = &other;
  // Brings the other shape into mesh space, where the triangles and the search box are given. Only
  // the surface counts: a shape enclosed by the mesh without reaching a triangle does not overlap
  // it.
  finder.place = Place().inverseTimes(otherPlace);
  btVector3 low, high;
  other.getAabb(finder.place, low, high);
  static_cast<const btConcaveShape&>(*geometry).processAllTriangles(&finder, low, high);
  return finder.found;
}

}  // namespace engine::physics
