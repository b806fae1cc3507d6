// Joins points of the ground plan into well-shaped triangles (a Delaunay triangulation), and finds the one under a
// point.
#pragma once

#include <array>
#include <vector>

#include "engine/core/shapes.h"

namespace content {

class Triangulation {
 public:
  using Corners = std::array<int, 3>;

  // The corners of `area` become points 0 to 3.
  explicit Triangulation(Rect area);

  // The point must lie inside the area. Quick when it is near the one before.
  void Add(Vec2 point);
  const std::vector<Vec2>& Points() const { return points; }
  int Count() const { return static_cast<int>(corners.size() / 3); }
  // Clockwise seen from above.
  Corners Triangle(int index) const { return {corners[3 * index], corners[3 * index + 2], corners[3 * index + 1]}; }
  // Outside the area, a triangle at its border.
  int TriangleAt(Vec2 point) const;

 private:
  void Link(int edge, int twin);
  void Mend(int edge);

  std::vector<Vec2> points;
  // Edge e starts at corners[e] and belongs to triangle e / 3. Its twin runs the other way, or is -1.
  std::vector<int> corners, twins;
  mutable int lastFound = 0;
};

}  // namespace content
