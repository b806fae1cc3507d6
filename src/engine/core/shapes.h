// Rays, rectangles and boxes.
#pragma once

#include <limits>

#include "engine/core/math.h"

namespace engine {

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  // Zero width or height counts as empty, though Contains still accepts a point on the edge.
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Rectangles that do not meet give a min beyond the max, which IsEmpty reports: 0..1 with 2..3
  // gives 2..1.
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

// A box along the axes. It starts empty and grows around the points it is given.
struct Bounds {
  // Inside out, so that the first Include replaces both ends: after a point at x = 3, min.x and
  // max.x are both 3.
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  void Include(Vec3 point) { Include(Bounds{point, point}); }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  Bounds Transformed(const Mat4& m) const {
    if (IsEmpty()) return *this;
    const Vec3 half = Size() * 0.5f;
    // The absolute values add up to the farthest corner on each axis: half sizes of 1, turned 45
    // degrees about y, reach 1.41 along x and z.
    const Vec3 reach = glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y + glm::abs(Vec3(m[2])) * half.z;
    const Vec3 center = TransformPoint(m, Center());
    return {center - reach, center + reach};
  }
};

}  // namespace engine
