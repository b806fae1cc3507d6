/*
 * Keeps picking cameras and pickables listed in the UI system while they are shown, measures where
 * a ray enters a pickable, and moves widgets over points of the world.
 */
#include "engine/ui/world.h"

#include "engine/ui/internal/ui_system.h"

namespace engine {

void CameraPicking::OnShow() { RunWide<UiSystem>().pickingCameras.push_back(this); }

void CameraPicking::OnHide() { std::erase(RunWide<UiSystem>().pickingCameras, this); }

void Pickable::OnShow() { RunWide<UiSystem>().pickables.push_back(this); }

void Pickable::OnHide() { std::erase(RunWide<UiSystem>().pickables, this); }

std::optional<float> Pickable::Hit(const Ray& ray) const {
  // In this space the shape spans -1..1, and distances along the ray stay what they were.
  const Mat4 toShape = Inverse(GetNode().WorldMatrix() * Compose(center, kNoRotation, boxSize * 0.5f));
  const Vec3 from = TransformPoint(toShape, ray.origin), along = TransformVector(toShape, ray.direction);
  float enters = 0, leaves = 0;
  if (isSphere) {
    // From (0, 0, -3) along (0, 0, 1), the nearest point is at 3 and `half` is 1, so the ray
    // enters at 2 and leaves at 4.
    const float nearest = -Dot(from, along) / Dot(along, along);
    const Vec3 closest = from + along * nearest;
    // Negated so that a NaN also counts as a miss.
    if (!(Dot(closest, closest) <= 1)) return std::nullopt;
    const float half = std::sqrt((1 - Dot(closest, closest)) / Dot(along, along));
    enters = nearest - half;
    leaves = nearest + half;
  } else {
    const Vec3 a = (-1.0f - from) / along, b = (1.0f - from) / along;
    const Vec3 in = glm::min(a, b), out = glm::max(a, b);
    enters = std::max({in.x, in.y, in.z});
    leaves = std::min({out.x, out.y, out.z});
  }
  // A shape wholly behind the origin is a miss; an origin inside it gives 0.
  return enters <= leaves && leaves >= 0 ? std::optional(std::max(enters, 0.0f)) : std::nullopt;
}

void FollowTarget::Arrange() {
  const Camera* view = camera ? camera.Get() : Camera::Main();
  const Vec3 seen = view && target ? view->WorldToScreen(target->Position() + worldOffset) : -kForward;
  const bool hidden = seen.z <= 0;
  Widget* widget = GetNode().Get<Widget>();
  // Alpha is written only when visibility changes, so other code can fade the widget in between.
  if (widget && std::exchange(outOfSight, hidden) != hidden) widget->alpha = hidden ? 0 : 1;
  if (!hidden) GetNode().SetPosition(Vec3(ScreenToCanvas(seen) + canvasOffset, 0));
}

}  // namespace engine
