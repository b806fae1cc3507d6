// A prop beside the trail whose triangles are part of a merged stretch of scenery. It can tell whether it stands in
// the way between two points, as a sign or a tree does between a camera and its rider.
#pragma once

#include "engine/render/mesh_renderer.h"

namespace game {

class SeeThroughProp : public Component {
 public:
  // Whether the segment passes through one of its triangles.
  bool Check_Blocks(Vec3 from, Vec3 to) const;
  // 1 while it is drawn solid.
  float Get_Opacity() const { return opacity; }

  // The merged stretch it is drawn in, and its triangles there.
  Handle<MeshRenderer> stretch;
  IndexRange range;
  // Around it, in the stretch's space, so that a segment far from it costs nothing.
  Vec3 center{0};
  float radius = 0;

 private:
  float opacity = 1;
};

}  // namespace game
