/*
 * Stores triangles as flat arrays of directed edges, three in a row to a triangle, and adds points
 * one at a time. Add takes the triangle that TriangleAt gives it, splits it in three around the
 * new point and lets Mend flip edges outwards from there. Link keeps both twins in step, and
 * lastFound carries the end of one walk over as the start of the next.
 */
#include "content/courses/triangulation.h"

namespace content {
namespace {

int Next(int edge) { return edge % 3 == 2 ? edge - 2 : edge + 1; }
int Previous(int edge) { return Next(Next(edge)); }
double Wedge(glm::dvec2 a, glm::dvec2 b) { return a.x * b.y - a.y * b.x; }

bool CircleHolds(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c, glm::dvec2 point) {
  // Without a margin, four points on one circle could be flipped back and forth for ever.
  constexpr double kMargin = 1e-4;
  a -= point, b -= point, c -= point;
  // With a, b and c counter-clockwise, the sum is positive inside: (1, 0), (0, 1), (-1, 0) around
  // (0, 0) give 1 + 0 + 1 = 2.
  return glm::dot(a, a) * Wedge(b, c) + glm::dot(b, b) * Wedge(c, a) + glm::dot(c, c) * Wedge(a, b) > kMargin;
}

}  // namespace

Triangulation::Triangulation(Rect area)
    : points{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}},
      corners{0, 1, 2, 0, 2, 3},
      twins{-1, -1, 3, 2, -1, -1} {}

int Triangulation::TriangleAt(Vec2 point) const {
  for (int edge = 3 * lastFound, passed = 0; passed < 3; edge = Next(edge), ++passed) {
    const glm::dvec2 from = points[corners[edge]], to = points[corners[Next(edge)]];
    if (twins[edge] < 0 || Wedge(to - from, glm::dvec2(point) - from) >= 0) continue;
    edge = twins[edge];
    lastFound = edge / 3;
    // The loop step makes this 1, so the edge just crossed counts as passed.
    passed = 0;
  }
  return lastFound;
}

void Triangulation::Link(int edge, int twin) {
  twins[edge] = twin;
  if (twin >= 0) twins[twin] = edge;
}

void Triangulation::Add(Vec2 point) {
  const int first = 3 * TriangleAt(point), second = static_cast<int>(corners.size()), third = second + 3;
  const int added = static_cast<int>(points.size());
  points.push_back(point);
  corners.insert(corners.end(),
                 {corners[first + 1], corners[first + 2], added, corners[first + 2], corners[first], added});
  corners[first + 2] = added;
  twins.resize(corners.size());
  // The old outer twins must be read before the inner links below overwrite them.
  Link(second, twins[first + 1]);
  Link(third, twins[first + 2]);
  Link(first + 1, second + 2);
  Link(second + 1, third + 2);
  Link(third + 1, first + 2);
  for (const int edge : {first, second, third}) Mend(edge);
}

// Flips the edge if the corner beyond it lies too close, and goes on with the two edges that this exposes.
void Triangulation::Mend(int edge) {
  const int twin = twins[edge];
  if (twin < 0) return;
  const int near = corners[Previous(edge)], far = corners[Previous(twin)];
  if (!CircleHolds(points[corners[edge]], points[corners[twin]], points[near], points[far])) return;
  corners[edge] = far;
  corners[twin] = near;
  // Both outer twins are taken over before the shared edge is linked anew.
  Link(edge, twins[Previous(twin)]);
  Link(twin, twins[Previous(edge)]);
  Link(Previous(edge), Previous(twin));
  Mend(edge);
  Mend(Next(twin));
}

}  // namespace content
