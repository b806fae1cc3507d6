#include "game/race/course/see_through_prop.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "engine/scene/node.h"
#include "game/race/camera/occlusion_box.h"

namespace game {
namespace {

// Faded, it still shows where it stands. It goes quickly, as the camera may be about to pass through it, and comes
// back slowly, so that one at the edge of the line of sight does not flicker.
constexpr float kGhostOpacity = 0.3f;
constexpr float kFadeSeconds = 0.1f, kReturnSeconds = 0.45f;

bool IsSightLine(const Collider& other) { return other.GetNode().tag == kTransparentCheckTag; }

// Whether the segment `from` + t × `along`, t in [0, 1], meets the triangle; both sides count.
bool Crosses(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c) {
  glm::vec2 onTriangle;
  float t = 0;
  return glm::intersectRayTriangle(from, along, a, b, c, onTriangle, t) && t >= 0 && t <= 1;
}

// Whether the segment `from` + t × `along`, t in [0, 1], passes through the box.
bool Crosses(Vec3 from, Vec3 along, const Bounds& box) {
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(along[axis]) < 1e-9f) {
      if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
      continue;
    }
    const float a = (box.min[axis] - from[axis]) / along[axis], b = (box.max[axis] - from[axis]) / along[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave;
}

}  // namespace

void SeeThroughProp::OnTriggerEnter(Collider& other) {
  if (!IsSightLine(other)) return;
  ++sightLines;
  Progress_StartEasing();
}

void SeeThroughProp::OnTriggerExit(Collider& other) {
  if (!IsSightLine(other) || sightLines == 0) return;
  --sightLines;
  Progress_StartEasing();
}

void SeeThroughProp::OnHide() {
  sightLines = 0;
  if (!Check_IsFaded()) return;
  fade = 0;
  opacity = 1;
  if (ghost) ghost->SetEnabled(false);
  Refresh_Stretch();
}

void SeeThroughProp::Progress_StartEasing() {
  if (!easing) easing = StartRoutine(Progress_Ease());
}

Routine SeeThroughProp::Progress_Ease() {
  for (;; co_yield NextFrame()) {
    const float target = sightLines > 0 ? 1 : 0;
    if (fade == target) co_return;
    const bool wasFaded = Check_IsFaded();
    fade = MoveTowards(fade, target, DeltaTime() / (target > 0 ? kFadeSeconds : kReturnSeconds));
    opacity = Lerp(1.0f, kGhostOpacity, SmoothStep(0, 1, fade));
    if (ghost) {
      ghost->material.color.a = opacity;
      ghost->SetEnabled(Check_IsFaded());
    }
    if (Check_IsFaded() != wasFaded) Refresh_Stretch();
  }
}

void SeeThroughProp::Refresh_Stretch() const {
  if (!stretch) return;
  std::vector<IndexRange>& drawn = stretch->drawnRanges;
  drawn.clear();
  std::uint32_t from = 0;
  bool isAnyFaded = false;
  const auto drawUpTo = [&](std::uint32_t to) {
    if (to > from) drawn.push_back({from, to - from});
  };
  // The props of a stretch hang below it in the order of their triangles.
  for (const Node* child : stretch->GetNode().Children()) {
    const SeeThroughProp* prop = child->Get<SeeThroughProp>();
    if (!prop || !prop->Check_IsFaded()) continue;
    isAnyFaded = true;
    drawUpTo(prop->range.first);
    from = prop->range.first + prop->range.count;
  }
  if (!isAnyFaded) return;
  drawUpTo(static_cast<std::uint32_t>(stretch->GetMesh()->indices.size()));
  // An empty list would draw it all.
  if (drawn.empty()) drawn.push_back({});
}

bool SeeThroughProp::Check_Blocks(Vec3 from, Vec3 to) const {
  if (!stretch || !stretch->GetMesh()) return false;
  const Mat4& place = stretch->GetNode().WorldMatrix();
  if (!Crosses(from, to - from, bounds.Transformed(place))) return false;
  const Mat4 toStretch = Inverse(place);
  from = TransformPoint(toStretch, from);
  to = TransformPoint(toStretch, to);
  const MeshData& mesh = *stretch->GetMesh();
  const auto corner = [&](std::uint32_t i) { return mesh.vertices[mesh.indices[i]].position; };
  for (std::uint32_t i = range.first; i + 2 < range.first + range.count; i += 3) {
    if (Crosses(from, to - from, corner(i), corner(i + 1), corner(i + 2))) return true;
  }
  return false;
}

}  // namespace game
