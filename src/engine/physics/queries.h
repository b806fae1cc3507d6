// Questions to the physics. A collider is found from the moment it is shown; once found it is where its node was at
// the last step.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/shapes.h"
#include "engine/physics/collider.h"

namespace engine {

using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
// Rays pass through this layer unless they ask for it.
inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr LayerMask kDefaultRayLayers = ~MaskOf(kIgnoreRaysLayer);

struct QueryFilter {
  LayerMask layers = kDefaultRayLayers;
  bool triggers = false;
  bool bodies = true;
  // Leaves out the colliders at and below this node.
  const Node* ignore = nullptr;
};

struct RayHit {
  Collider* collider;
  Vec3 point;
  // Towards the side the ray came from.
  Vec3 normal;
  float distance;
};

// The nearest hit. The ray's direction is a unit vector.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter = {});

// Fills `found` with the colliders that reach into the sphere, the nearest node first.
void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found,
                   const QueryFilter& filter = {.layers = kAllLayers, .triggers = true});

// Whether colliders on two layers hit and sense each other; at first all do. Wheels roll on every layer.
void SetLayersMeet(int a, int b, bool meet);

}  // namespace engine
