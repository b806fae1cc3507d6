// A trigger box along a racer's camera's line of sight, from the lens to what it looks at, so that whatever stands in
// between can be told so. Nothing on the courses listens to it, so the race camera goes without: resizing the box
// rebuilds its shape, which would make every frame allocate. Its tag keeps the racers' sensors deaf to it.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace game {

inline constexpr char kTransparentCheckTag[] = "TransparentCheck";

class CameraOcclusionBox : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

  // What the camera looks at. Without it the box keeps its size.
  Handle<Node> targetObj;
  // The camera's own box, or one made at the start.
  Handle<BoxCollider> checkCollider;
  // The distance from the camera to the target.
  float zSize = 0;
};

}  // namespace game
