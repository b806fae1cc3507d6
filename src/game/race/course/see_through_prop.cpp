#include "game/race/course/see_through_prop.h"

#include "engine/scene/node.h"

namespace game {
namespace {

// Where along the segment `from` + t × `along`, t in [0, 1], it meets the triangle; both sides count.
bool Crosses(Vec3 from, Vec3 along, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, p = Cross(along, ac);
  const float det = Dot(ab, p);
  if (std::abs(det) < 1e-9f) return false;
  const Vec3 s = from - a;
  const float u = Dot(s, p) / det;
  if (u < 0 || u > 1) return false;
  const Vec3 q = Cross(s, ab);
  const float v = Dot(along, q) / det;
  if (v < 0 || u + v > 1) return false;
  const float t = Dot(ac, q) / det;
  return t >= 0 && t <= 1;
}

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 along = to - from;
  const float share = std::clamp(Dot(point - from, along) / std::max(Dot(along, along), 1e-9f), 0.0f, 1.0f);
  return Distance(point, from + along * share);
}

}  // namespace

bool SeeThroughProp::Check_Blocks(Vec3 from, Vec3 to) const {
  if (!stretch || !stretch->GetMesh()) return false;
  const Mat4 toStretch = Inverse(stretch->GetNode().WorldMatrix());
  from = TransformPoint(toStretch, from);
  to = TransformPoint(toStretch, to);
  if (DistanceToSegment(center, from, to) > radius) return false;
  const MeshData& mesh = *stretch->GetMesh();
  const auto corner = [&](std::uint32_t i) { return mesh.vertices[mesh.indices[i]].position; };
  for (std::uint32_t i = range.first; i + 2 < range.first + range.count; i += 3) {
    if (Crosses(from, to - from, corner(i), corner(i + 1), corner(i + 2))) return true;
  }
  return false;
}

}  // namespace game
