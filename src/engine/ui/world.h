// Where the interface meets the 3D world: objects that can be tapped, and widgets that follow an object.
#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"

namespace engine {

// Lets touches that no widget takes pick objects through the camera on its node. Disable it to stop that.
class CameraPicking : public Component {
 public:
  void OnShow() override;
  void OnHide() override;
};

// A button in the world: a box or a sphere in its node's space. A finger that travels, as in a swipe, does not click
// it.
class Pickable : public Button {
 public:
  Pickable(Vec3 center, Vec3 boxSize) : center(center), boxSize(boxSize) {}
  Pickable(Vec3 center, float radius) : center(center), boxSize(radius * 2), isSphere(true) {}

  Vec3 center, boxSize;
  bool isSphere = false;

  // How far along the ray it is hit.
  std::optional<float> Hit(const Ray& ray) const;

  void OnShow() override;
  void OnHide() override;
};

// Keeps its node, in a canvas, over a point of the world. The widget on the node is faded out while that point is
// behind the camera or the target is gone.
class FollowTarget : public LayoutRule {
 public:
  explicit FollowTarget(Node* target = nullptr, Vec3 worldOffset = Vec3(0))
      : target(target), worldOffset(worldOffset) {}

  Handle<Node> target;
  Vec3 worldOffset;
  Vec2 canvasOffset{0};
  // Empty takes the main camera.
  Handle<Camera> camera;

  void Arrange() override;

 private:
  bool outOfSight = false;
};

}  // namespace engine
