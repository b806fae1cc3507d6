// The shapes that bodies hit and triggers sense. A collider belongs to the nearest Rigidbody at or above its node;
// without one it is part of the scenery. It follows its node's place and scale, and goes by its node's layer and tag.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Collider;
class Rigidbody;
namespace physics {
struct Shape;
}

struct Collision {
  Collider& other;
  Vec3 point;
  // Away from `other`.
  Vec3 normal;
  // How fast the two were closing along the normal.
  float impactSpeed;
};

// Derive a component from this too, and put it on a collider's node or on its body's. Events come after the frame's
// physics steps.
class ContactListener {
 public:
  // Both sides hear it. One of the two must be a trigger and one must belong to a body; meshes are not sensed.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // When two solid colliders meet, and for each fresh blow while they stay in touch.
  virtual void OnCollision(const Collision&) {}

 protected:
  ~ContactListener() = default;
};

class Collider : public Component {
 public:
  enum class Kind { Box, Sphere, Capsule, Mesh };
  enum class Axis { X, Y, Z };
  struct Form {
    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{1};
    float radius = 0;
    float length = 0;
    Axis axis = Axis::Y;
    std::vector<Vec3> positions;
    std::vector<std::uint32_t> indices;
  };

  ~Collider() override;

  // A trigger stops nothing and reports what enters it. A mesh cannot be one.
  Collider& SetTrigger(bool value = true);
  bool IsTrigger() const { return trigger; }
  // Two colliders rub by the product of their frictions.
  Collider& SetFriction(float value);
  float Friction() const { return friction; }
  // Moves the shape on its node in place, without building it anew.
  void SetCenter(Vec3 center);
  const Form& GetForm() const { return form; }
  Rigidbody* Body() const;

  void OnShow() override;
  void OnHide() override;

 protected:
  explicit Collider(Form form);
  void Reshape();
  // After a change of size or centre: the shape changes where it is, or is built anew when it cannot.
  void Refit();

  Form form;

 private:
  friend class PhysicsWorld;

  bool trigger = false;
  float friction = 0.9f;
  std::unique_ptr<physics::Shape> shape;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Collider({.center = center, .size = size}) {}
  // Resizes the shape in place, so that a box that is sized anew every frame costs nothing to build.
  void SetSize(Vec3 size);
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius, Vec3 center = Vec3(0))
      : Collider({.kind = Kind::Sphere, .center = center, .radius = radius}) {}
};

class CapsuleCollider : public Collider {
 public:
  // `length` runs from tip to tip.
  CapsuleCollider(float radius, float length, Vec3 center = Vec3(0), Axis axis = Axis::Y)
      : Collider({.kind = Kind::Capsule, .center = center, .radius = radius, .length = length, .axis = axis}) {}
};

// Scenery only. Three indices make a triangle, which is solid from both sides.
class MeshCollider : public Collider {
 public:
  MeshCollider(std::vector<Vec3> positions, std::vector<std::uint32_t> indices)
      : Collider({.kind = Kind::Mesh, .positions = std::move(positions), .indices = std::move(indices)}) {}
};

}  // namespace engine
