// A prop beside the trail whose triangles are part of a merged stretch of scenery. While a camera's line of sight
// (the box tagged "TransparentCheck") touches it, it fades to a ghost of itself, so that a sign, a tree or a rock that
// the camera swings past does not hide the rider; it comes back after. It can also tell whether it stands in the way
// between two points.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/routine.h"

namespace game {

class SeeThroughProp : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnHide() override;

  // Whether the segment passes through one of its triangles.
  bool Check_Blocks(Vec3 from, Vec3 to) const;
  // 1 while it is drawn solid.
  float Get_Opacity() const { return opacity; }

  // The merged stretch it is drawn in, and its triangles there.
  Handle<MeshRenderer> stretch;
  IndexRange range;
  // Draws the same triangles see-through while it fades. Switched off while it is solid.
  Handle<MeshRenderer> ghost;
  // Around its triangles, in the stretch's space, so that a segment that passes by costs little.
  Bounds bounds;

 private:
  bool Check_IsFaded() const { return opacity < 1; }
  // Only while it fades or comes back, so that the many that stand still cost nothing.
  void Progress_StartEasing();
  Routine Progress_Ease();
  // The stretch leaves out the triangles of every prop of it that fades.
  void Refresh_Stretch() const;

  Handle<Task> easing;
  int sightLines = 0;
  // 0 solid, 1 as faded as it gets.
  float fade = 0;
  float opacity = 1;
};

}  // namespace game
