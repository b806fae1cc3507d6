/*
 * Builds the basic solids as lists of rings or flat outlines. Boxes, lathes, tubes and extrusions
 * describe their rings and leave the rest to Loft, which joins points that coincide, adds the
 * bands and caps, and turns the faces outwards. Caps and Polygon share one triangulation, so
 * concave outlines work in both. Ellipsoid and Torus are profiles handed to Lathe.
 */
#include "content/models/kit/solids.h"

#include <numeric>

namespace content {
namespace {

constexpr float kSamePoint = 1e-6f;

// Twice the signed area of the triangle, positive when it turns from x towards y: (0, 0), (1, 0),
// (0, 1) gives 1.
float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Clips ears. The triangles run the same way round as the outline.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
  float area = 0;
  // The signed parts outside a concave outline cancel, so the sum still tells which way it runs.
  for (std::size_t i = 2; i < outline.size(); ++i) area += Turning(outline[0], outline[i - 1], outline[i]);
  const float sense = area < 0 ? -1 : 1;
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<int, 3>> triangles;
  // Each cut removes one corner, so n corners give n - 2 triangles. After a full round without an
  // ear the next corner is cut anyway, which keeps the loop from running forever.
  for (std::size_t i = 0, misses = 0; left.size() >= 3; ++i) {
    const std::array corners{left[i % left.size()], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    // Corners are compared by position rather than number, so that a point the outline visits
    // twice does not block its own ear.
    const bool isEar = Turning(a, b, c) * sense > 0 && std::none_of(left.begin(), left.end(), [&](int other) {
                         const Vec2 p = outline[other];
                         return p != a && p != b && p != c && Turning(a, b, p) * sense >= 0 &&
                                Turning(b, c, p) * sense >= 0 && Turning(c, a, p) * sense >= 0;
                       });
    // An outline that crosses itself may have no ear at all.
    if (!isEar && ++misses <= left.size()) continue;
    triangles.push_back(corners);
    std::erase(left, corners[1]);
    misses = 0;
  }
  return triangles;
}

Vec3 MiddleOf(const Path& ring) {
  return std::accumulate(ring.begin(), ring.end(), Vec3(0)) / static_cast<float>(ring.size());
}

void AddCap(Shape& shape, const Path& ring, std::vector<int> ids, bool reversed, int ringNumber) {
  Vec3 normal(0);
  for (std::size_t i = 2; i < ring.size(); ++i) normal += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
  // Turns the ring to face along z, so that dropping z leaves its true outline.
  const Quat flatten = FromToRotation(Normalized(normal * 1e4f, kUp), kForward);
  Outline outline;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    // Skips points that Loft merged, because the triangles' numbers must fit both the outline and
    // the shortened ids.
    if (i == 0 || (ids[i] != ids[i - 1] && ids[i] != ids[0])) outline.emplace_back(flatten * ring[i]);
  }
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  for (const auto& [a, b, c] : Triangulate(outline))
    shape.AddFace(ids[a], ids[reversed ? c : b], ids[reversed ? b : c], -1, ringNumber);
}

// Positive when a loft's faces, as they are first made, look outwards.
float SignedVolume(const std::vector<Path>& rings) {
  // Adds up the pyramids from the first ring's middle to each face. The near end adds nothing as
  // seen from there; the far end is closed towards its own middle. Only the sign matters, so the
  // sum is not divided by 6.
  const Vec3 origin = MiddleOf(rings.front()), end = MiddleOf(rings.back()) - origin;
  float volume = 0;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    for (std::size_t s = 0, sides = rings[r].size(); s < sides; ++s) {
      const auto at = [&](std::size_t ring, std::size_t side) {
        return ring < rings.size() ? rings[ring][side % sides] - origin : end;
      };
      volume += Dot(at(r, s), Cross(at(r, s + 1), at(r + 1, s + 1)) + Cross(at(r + 1, s + 1), at(r + 1, s)));
    }
  }
  return volume;
}

}  // namespace

// The rings need equally many points, but may run either way round. Fewer than two give an empty
// shape.
Shape Loft(const std::vector<Path>& rings, Ends ends) {
  Shape shape;
  if (rings.size() < 2) return shape;
  const int sides = static_cast<int>(rings[0].size()), bands = static_cast<int>(rings.size()) - 1;
  // Points that fall together become one, so that tips and seams are smooth.
  std::vector<std::vector<int>> ids(rings.size());
  for (int r = 0; r <= bands; ++r) {
    for (int s = 0; s < sides; ++s) {
      const auto same = [&](int ring, int side) { return Distance(rings[r][s], rings[ring][side]) < kSamePoint; };
      // A ring of radius 0 becomes a single point, and AddFace then turns its quads into
      // triangles. A last ring that repeats the first takes over its points, which closes the
      // loop.
      ids[r].push_back(s > 0 && same(r, s - 1)    ? ids[r][s - 1]
                       : s > 0 && same(r, 0)      ? ids[r][0]
                       : r == bands && same(0, s) ? ids[0][s]
                                                  : shape.AddPoint(rings[r][s]));
    }
  }
  for (int r = 0; r < bands; ++r) {
    for (int s = 0; s < sides; ++s) {
      const int next = (s + 1) % sides;
      // The two halves split their quads in mirror image.
      if (2 * s + 2 <= sides) {
        shape.AddFace(ids[r][s], ids[r][next], ids[r + 1][next], ids[r + 1][s], r, s);
      } else {
        // Starting one corner on moves the split to the other diagonal. With 8 sides, faces 0 to 3
        // use the first form and 4 to 7 this one.
        shape.AddFace(ids[r][next], ids[r + 1][next], ids[r + 1][s], ids[r][s], r, s);
      }
    }
  }
  // A loft that closes on itself has no ends to cap.
  if (ends == Ends::Closed && ids.front() != ids.back()) {
    AddCap(shape, rings.front(), ids.front(), true, -1);
    AddCap(shape, rings.back(), ids.back(), false, bands);
  }
  if (SignedVolume(rings) < 0) shape.Flip();
  return shape;
}

Path Ring(Vec3 center, Vec2 radii, int sides, float squareness) {
  Path ring;
  for (int i = 0; i < sides; ++i) {
    // The half step puts sides, not corners, towards the axes: 4 sides give corners at 45 degrees,
    // so a square stands straight.
    const float angle = 2 * kPi * (i + 0.5f) / sides;
    const Vec2 round(std::sin(angle), std::cos(angle));
    const Vec2 point = Mix(round, round / std::max(std::abs(round.x), std::abs(round.y)), squareness) * radii;
    ring.push_back(center + Vec3(point.x, 0, point.y));
  }
  return ring;
}

Shape Box(Vec3 size, float bevel) {
  const Vec3 half = size * 0.5f;
  // Stays just short of half the thinnest side, so that opposite edges do not meet: a board 0.06
  // thick takes at most 0.0294.
  bevel = std::min(bevel, std::min({half.x, half.y, half.z}) * 0.98f);
  const float x = half.x - bevel, z = half.z - bevel;
  const auto ring = [x, z](float y, float out) -> Path {
    return {{x, y, z + out},   {x + out, y, z},   {x + out, y, -z}, {x, y, -z - out},
            {-x, y, -z - out}, {-x - out, y, -z}, {-x - out, y, z}, {-x, y, z + out}};
  };
  // With `out` at 0 the eight points fall together in pairs, and Loft makes four corners of them.
  if (bevel <= 0) return Loft({ring(-half.y, 0), ring(half.y, 0)});
  // The bands are the lower bevel 0, the walls 1 and the upper bevel 2, with caps -1 and 3, as
  // PaintRings counts them.
  return Loft({ring(-half.y, 0), ring(bevel - half.y, bevel), ring(half.y - bevel, bevel), ring(half.y, 0)});
}

Shape BoxBetween(Vec3 corner, Vec3 opposite, float bevel) {
  return Box(glm::abs(opposite - corner), bevel).Move((corner + opposite) * 0.5f);
}

Shape Block(Vec3 size, Vec3 foot, Tint tint, float bevel) {
  return Box(size, bevel).Move(foot + kUp * (size.y / 2)).Paint(tint);
}

Shape Grid(Vec2 size, float cell) {
  // The cells stretch to fill the size exactly: a length of 1 with cells of 0.3 gets three of
  // 0.333.
  const glm::ivec2 cells = glm::max(glm::ivec2(glm::round(size / cell)), 1);
  Shape shape;
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const Vec2 at = (Vec2(column, row) / Vec2(cells) - 0.5f) * size;
      // `behind` is the same column one row back. With 3 cells across, point 5 has 1 behind it and
      // makes the face 0, 4, 5, 1, which looks up.
      const int point = shape.AddPoint({at.x, 0, at.y}), behind = point - cells.x - 1;
      if (row > 0 && column > 0) shape.AddFace(behind - 1, point - 1, point, behind, row - 1, column - 1);
    }
  }
  return shape;
}

Shape Lathe(const Outline& profile, int sides, Ends ends) {
  std::vector<Path> rings;
  for (const Vec2& point : profile) rings.push_back(Ring({0, point.y, 0}, Vec2(point.x), sides));
  return Loft(rings, ends);
}

Shape Ellipsoid(Vec3 radii, int sides, int bands) {
  Outline profile;
  // Made at radius 1 and scaled afterwards, so that the points at the poles merge in Loft whatever
  // the radii.
  for (int i = 0; i <= bands; ++i) profile.emplace_back(std::sin(kPi * i / bands), -std::cos(kPi * i / bands));
  return Lathe(profile, sides).Scale(radii);
}

Shape Torus(float radius, float thickness, int segments, int sides) {
  Outline profile = Oval(Vec2(thickness), sides, {radius, 0});
  // Repeating the first point makes the last ring equal the first, so Loft joins them.
  profile.push_back(profile.front());
  return Lathe(profile, segments);
}

Shape Tube(const Path& path, const std::vector<float>& radii, int sides, Ends ends, Vec2 squash) {
  std::vector<Path> rings;
  const std::size_t last = path.size() - 1;
  Quat facing = kNoRotation;
  for (std::size_t i = 0; path.size() > 1 && i <= last; ++i) {
    const Vec3 before = Normalized(path[i] - path[i > 0 ? i - 1 : 0]),
               after = Normalized(path[std::min(i + 1, last)] - path[i]);
    const Vec3 along = Normalized(before + after, kUp);
    if (i == 0) facing = AngleAxis(Degrees(std::atan2(along.z, along.y)), kRight);
    // Carries the last ring's facing on by the smallest turn, so that the tube does not twist
    // along a bend.
    facing = FromToRotation(facing * kUp, along) * facing;
    // Spreads the radii evenly over the path's points, not its length. With 5 points and 3 radii,
    // point 1 lies at 0.5, halfway between the first two. At least one radius is needed.
    const float place = static_cast<float>(i * (radii.size() - 1)) / last;
    const std::size_t lower = static_cast<std::size_t>(place);
    const float radius = Mix(radii[lower], radii[std::min(lower + 1, radii.size() - 1)], place - lower);
    for (Vec3& point : rings.emplace_back(Ring(Vec3(0), squash * radius, sides))) point = path[i] + facing * point;
  }
  return Loft(rings, ends);
}

Path Curved(const Path& points, int steps) {
  Path curve;
  const int last = static_cast<int>(points.size()) - 1;
  // The ends stand in for their missing neighbours. Three points with 4 steps give 9, the last
  // being the end point itself.
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
  for (int i = 0; i <= last * steps; ++i) {
    const int span = i / steps;
    curve.push_back(
        CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), static_cast<float>(i % steps) / steps));
  }
  return curve;
}

Shape Polygon(const Outline& outline) {
  Shape shape;
  for (const Vec2& point : outline) shape.AddPoint(Vec3(point, 0));
  for (const auto& [a, b, c] : Triangulate(outline)) {
    // Decided per triangle, so the polygon looks towards +z whichever way the outline runs.
    const bool facesAhead = Turning(outline[a], outline[b], outline[c]) > 0;
    shape.AddFace(a, facesAhead ? b : c, facesAhead ? c : b);
  }
  return shape;
}

Shape Extrude(const Outline& outline, float depth) {
  std::vector<Path> rings(2);
  for (const Vec2& point : outline) {
    rings[0].emplace_back(point, -depth / 2);
    rings[1].emplace_back(point, depth / 2);
  }
  return Loft(rings);
}

Outline Oval(Vec2 radii, int sides, Vec2 center) {
  Outline outline;
  for (const Vec3& point : Ring(Vec3(0), radii, sides)) outline.push_back(center + Vec2(point.x, point.z));
  return outline;
}

Outline Star(float outerRadius, float innerRadius, int tips) {
  Outline outline;
  for (int i = 0; i < 2 * tips; ++i) {
    outline.push_back(Vec2(std::sin(kPi * i / tips), std::cos(kPi * i / tips)) * (i % 2 ? innerRadius : outerRadius));
  }
  return outline;
}

}  // namespace content
