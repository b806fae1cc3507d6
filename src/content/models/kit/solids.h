// The solids that models start from. Each lies around the origin with y up, unless it is given points.
#pragma once

#include <vector>

#include "content/models/kit/shape.h"

namespace content {

using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

enum class Ends { Closed, Open };

// `bevel` cuts the edges off.
Shape Box(Vec3 size, float bevel = 0);
Shape BoxBetween(Vec3 corner, Vec3 opposite, float bevel = 0);
// A box whose bottom face is centred on `foot`.
Shape Block(Vec3 size, Vec3 foot = Vec3(0), Tint tint = {}, float bevel = 0);
// Level and facing up, in cells of about `cell` metres.
Shape Grid(Vec2 size, float cell);
Shape Ellipsoid(Vec3 radii, int sides = 8, int bands = 5);
inline Shape Ball(float radius, int sides = 8, int bands = 5) { return Ellipsoid(Vec3(radius), sides, bands); }

// Turns a profile of (radius, height) about y. Cylinder and Cone stand on the origin.
Shape Lathe(const Outline& profile, int sides = 8, Ends ends = Ends::Closed);
inline Shape Cylinder(float radius, float height, int sides = 8) {
  return Lathe({{radius, 0}, {radius, height}}, sides);
}
inline Shape Cone(float radius, float height, int sides = 8) { return Lathe({{radius, 0}, {0, height}}, sides); }
// Lies flat.
Shape Torus(float radius, float thickness, int segments = 12, int sides = 5);

// The radii go with the path's points; a shorter list is spread along it, so {0.1f, 0} tapers to a tip. `squash` scales
// the cross-section's width (along x, as far as the path allows) and its depth.
Shape Tube(const Path& path, const std::vector<float>& radii, int sides = 6, Ends ends = Ends::Closed,
           Vec2 squash = Vec2(1));
inline Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6, Ends ends = Ends::Closed) {
  return Tube({from, to}, {radius}, sides, ends);
}
// A smooth curve through the points, with `steps` pieces from each to the next.
Path Curved(const Path& points, int steps = 3);

// A skin over rings of equally many points. It faces outwards whichever way they run.
Shape Loft(const std::vector<Path>& rings, Ends ends = Ends::Closed);
// A level ring for a loft, with radii in x and z. It starts half a side right of +z, so that face `sides - 1` looks
// forward. `squareness` goes from an ellipse at 0 towards a rectangle at 1.
Path Ring(Vec3 center, Vec2 radii, int sides = 8, float squareness = 0);

// An outline in x and y, which may be concave: flat and facing +z, or `depth` thick.
Shape Polygon(const Outline& outline);
Shape Extrude(const Outline& outline, float depth);
Outline Oval(Vec2 radii, int sides = 10, Vec2 center = Vec2(0));
Outline Star(float outerRadius, float innerRadius, int tips = 5);

}  // namespace content
