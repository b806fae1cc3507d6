// A trigger box along a racer's camera's line of sight, from the lens to what it looks at, so that whatever stands in
// between can be told so: the props beside the trail fade while it touches them. It rides on a body of its own, as
// scenery senses only bodies, on a layer that meets nothing else but the racers; their sensors go by layers and tags
// that it does not carry, and the bike hears only solid blows. The box is resized in place, so following costs no
// allocation.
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
