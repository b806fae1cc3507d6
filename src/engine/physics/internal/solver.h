// Bullet's world, cut down to what is asked of it: contacts between solids, and moving the bodies.
#pragma once

#include "engine/physics/internal/world.h"

namespace engine::physics {

struct Solver {
  explicit Solver(const LayerTable& layers);

  void ForgetContacts(btCollisionObject& object);

  struct Dispatcher : btCollisionDispatcher {
    Dispatcher(btCollisionConfiguration* configuration, const LayerTable& layers)
        : btCollisionDispatcher(configuration), layers(layers) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    const LayerTable& layers;
  };
  // Does not walk through the scenery at every step.
  struct World : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
    void saveKinematicState(btScalar) override {}
  };

  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  World world;
};

// Null for scenery.
inline Body* BodyOf(const btCollisionObject& object) {
  return btRigidBody::upcast(&object) ? static_cast<Body*>(object.getUserPointer()) : nullptr;
}

}  // namespace engine::physics
