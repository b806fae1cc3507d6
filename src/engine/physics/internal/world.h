// The run's simulation: all shapes and bodies, and the step that moves them.
#pragma once

#include <array>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/contacts.h"
#include "engine/physics/queries.h"

namespace engine {

class DebugLines;

namespace physics {

class LayerTable {
 public:
  void Set(int a, int b, bool meet) {
    apart[a] = meet ? apart[a] & ~MaskOf(b) : apart[a] | MaskOf(b);
    apart[b] = meet ? apart[b] & ~MaskOf(a) : apart[b] | MaskOf(a);
  }
  LayerMask MetBy(const Node& node) const { return ~apart[node.layer]; }
  bool Meet(const Node& a, const Node& b) const { return MetBy(a) & MaskOf(b.layer); }

 private:
  std::array<LayerMask, 32> apart{};
};

struct Solver;

}  // namespace physics

class PhysicsWorld : public Tracked {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  // A collider comes in at the next step or query, when its node has surely been placed.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Brings a collider whose shape changed in place to its new bounds: a body's at once, scenery's at the next step or
  // query, once however often it changed.
  void Refit(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // Brings the scenery to where its nodes are now.
  void FollowScenery();

  template <class Visit>
  void VisitShapes(const Bounds& reach, const QueryFilter& filter, const Visit& visit) {
    if (!waiting.empty()) AdmitWaiting();
    // A query that passes over triggers may take them where they were.
    if (!refitted.empty() && (filter.triggers || solidRefitted)) PlaceRefitted();
    const auto offer = [&](physics::Shape& shape) {
      if (!(filter.layers & MaskOf(shape.node.layer)) || (shape.collider.IsTrigger() && !filter.triggers)) return;
      if (!filter.ignore || !shape.node.IsWithin(*filter.ignore)) visit(shape);
    };
    VisitScenery(reach, offer);
    if (!filter.bodies) return;
    for (physics::Body* body : bodies) {
      for (physics::Shape* shape : body->shapes) {
        if (physics::Intersect(shape->bounds, reach)) offer(*shape);
      }
    }
  }

  physics::LayerTable layers;

 private:
  struct Scenery {
    const Node* node;
    std::uint32_t placeVersion;
    physics::Shape* shape;
  };

  template <class Visit>
  void VisitScenery(const Bounds& reach, const Visit& visit) {
    struct Visitor : btDbvt::ICollide {
      explicit Visitor(const Visit& visit) : visit(visit) {}
      void Process(const btDbvtNode* leaf) override { visit(*static_cast<physics::Shape*>(leaf->data)); }
      const Visit& visit;
    } visitor(visit);
    tree.collideTVNoStackAlloc(tree.m_root, VolumeOf(reach), treeStack, visitor);
  }
  static btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(physics::ToBullet(bounds.min), physics::ToBullet(bounds.max));
  }

  void AdmitWaiting();
  void Admit(Collider& collider);
  void PlaceRefitted();
  void PlaceScenery(physics::Shape& shape);
  void Step();
  void NoteCollisions();
  void CatchTunnelling(physics::Body& body);
  void NoteOverlaps();
  void NoteIfOverlapping(physics::Shape& mover, physics::Shape& other);
  void FinishFrame();
  void Draw(DebugLines& lines);

  std::unique_ptr<physics::Solver> solver;
  std::vector<Handle<Collider>> waiting;
  std::vector<Handle<Collider>> refitted;
  bool solidRefitted = false;
  std::vector<Scenery> scenery;
  // Of all scenery. Only the solid part of it is also in the solver.
  btDbvt tree;
  btNodeStack treeStack;
  std::vector<physics::Body*> bodies;
  physics::Contacts contacts;
};

}  // namespace engine
