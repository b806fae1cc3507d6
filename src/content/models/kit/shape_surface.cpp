// The parts of Shape that look at a surface as a whole: baked shading, and laying one shape onto another.
#include <utility>

#include "content/models/kit/shape.h"

namespace content {
namespace {

constexpr int kCellsPerReach = 4;
// Bounds the memory: with the extra cell per side, the grid has at most about 161 cubed cells,
// however small the reach.
constexpr float kMaxCellsPerSide = 160;

// Which cells of a box a surface passes through.
class Occupancy {
 public:
  // The extra cell takes in points on the far sides: a length of 1 with cells of 0.25 needs index
  // 4 as well. It also gives a flat shape one layer.
  Occupancy(const Bounds& bounds, float cell)
      : origin(bounds.min), cell(cell), size(glm::ivec3(bounds.Size() / cell) + 1), filled(size.x * size.y * size.z) {}

  void AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    // Samples lie closer together than a cell, so that the surface leaves no holes. A longest side
    // of 1 with cells of 0.25 gives 5.2, so 6 steps of 0.17.
    const int steps = 1 + static_cast<int>(std::max({Distance(a, b), Distance(a, c), Distance(b, c)}) / cell * 1.3f);
    const Vec3 alongB = (b - a) / static_cast<float>(steps), alongC = (c - a) / static_cast<float>(steps);
    for (float i = 0; i <= steps; ++i) {
      for (float j = 0; i + j <= steps; ++j) {
        if (const int index = IndexOf(a + alongB * i + alongC * j); index >= 0) filled[index] = true;
      }
    }
  }
  bool IsFilled(Vec3 point) const {
    const int index = IndexOf(point);
    return index >= 0 && filled[index];
  }

 private:
  int IndexOf(Vec3 point) const {
    // The small nudge keeps a face that lies right on a cell border in one layer, instead of
    // letting rounding scatter it over two.
    const glm::ivec3 at(glm::floor((point - origin) / cell + 1e-3f));
    if (at.x < 0 || at.y < 0 || at.z < 0 || at.x >= size.x || at.y >= size.y || at.z >= size.z) return -1;
    return (at.z * size.y + at.y) * size.x + at.x;
  }

  Vec3 origin;
  float cell;
  glm::ivec3 size;
  std::vector<bool> filled;
};

// The share of the view from a point that is blocked, near things counting most.
float Occlusion(const Occupancy& space, Vec3 point, Vec3 normal, float cell) {
  constexpr int kRays = 8;
  const Quat facing = FromToRotation(kUp, normal);
  float blocked = 0;
  for (int ray = 0; ray < kRays; ++ray) {
    const float angle = 2 * kPi * ray / kRays;
    // Even rays rise steeply from the surface and odd ones run low along it, so both overhangs and
    // nearby walls are noticed.
    const Vec3 direction = facing * Normalized(Vec3(std::cos(angle), ray % 2 ? 0.3f : 1.1f, std::sin(angle)));
    for (int step = 0; step < kCellsPerReach; ++step) {
      // Starts 1.5 cells off the surface, or the point's own faces would block the view.
      if (!space.IsFilled(point + (normal * 1.5f + direction * (step + 0.6f)) * cell)) continue;
      // The four steps count 1, 0.85, 0.7 and 0.55, and only the first hit of a ray counts.
      blocked += 1 - 0.6f * step / kCellsPerReach;
      break;
    }
  }
  return blocked / kRays;
}

// How far along the line it passes through the triangle's front, in either direction from its origin.
std::optional<float> Crossing(const Ray& line, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = Cross(b - a, c - a);
  const float facing = Dot(normal, line.direction);
  // Leaves out triangles seen from behind or edge-on, and those without area, before the division
  // by `facing`.
  if (facing > -1e-12f) return std::nullopt;
  const float distance = Dot(a - line.origin, normal) / facing;
  const Vec3 p = line.At(distance);
  // Each edge test grows with the square of the normal's length, so the slack does too. A line
  // through an edge that two triangles share is then not missed by both.
  const float slack = -1e-4f * Dot(normal, normal);
  const auto inside = [&](Vec3 from, Vec3 to) { return Dot(Cross(to - from, p - from), normal) >= slack; };
  return inside(a, b) && inside(b, c) && inside(c, a) ? std::optional(distance) : std::nullopt;
}

}  // namespace

Shape& Shape::ShadeUpwards(float low, float high, float factor) {
  // Shades multiply, so several shadings add up in any order. Heights are those at the time of the
  // call.
  for (Point& point : points) point.shade *= Mix(factor, 1.0f, InverseLerp(low, high, point.position.y));
  return *this;
}

Shape& Shape::ShadeCreases(float reach, float strength) {
  if (faces.empty()) return *this;
  const Bounds bounds = GetBounds();
  const Vec3 size = bounds.Size();
  // On a large shape the cells grow, and the distance looked at with them: a reach of 0.3 asks for
  // cells of 0.075, but a shape 40 long gets 0.25.
  const float cell = std::max(reach / kCellsPerReach, std::max({size.x, size.y, size.z}) / kMaxCellsPerSide);
  Occupancy space(bounds, cell);
  std::vector<Vec3> normals(points.size(), Vec3(0));
  for (const Face& face : faces) {
    const auto at = [&](int corner) { return points[face.corners[corner]].position; };
    for (int i = 2; i < face.count; ++i) space.AddTriangle(at(0), at(i - 1), at(i));
    const Vec3 normal = Normalized(AreaNormal(face) * 1e4f);
    for (int i = 0; i < face.count; ++i) normals[face.corners[i]] += normal;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i].shade *= 1 - strength * Occlusion(space, points[i].position, Normalized(normals[i], kUp), cell);
  }
  return *this;
}

Shape::Point Shape::Between(const Point& a, const Point& b, float t) {
  Point point{Mix(a.position, b.position, t), Mix(a.shade, b.shade, t)};
  // Both points must have a normal; Print gives one to each point before it cuts.
  point.normal = Mix(*a.normal, *b.normal, t);
  // The two bones with the most say are kept.
  std::array<std::pair<float, std::uint8_t>, 4> say{{{(1 - a.secondWeight) * (1 - t), a.bones[0]},
                                                     {a.secondWeight * (1 - t), a.bones[1]},
                                                     {(1 - b.secondWeight) * t, b.bones[0]},
                                                     {b.secondWeight * t, b.bones[1]}}};
  // Shares of the same bone are joined before sorting. Halfway between a point with A 0.8, B 0.2
  // and one wholly on B, the shares are B 0.6 and A 0.4, so secondWeight is 0.4.
  for (std::size_t i = 1; i < say.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (say[j].second == say[i].second) say[j].first += std::exchange(say[i].first, 0.0f);
    }
  }
  std::sort(say.rbegin(), say.rend());
  point.bones = {say[0].second, say[1].second};
  point.secondWeight = say[1].first / (say[0].first + say[1].first);
  return point;
}

Shape Shape::Print(const Shape& stencil, float lift) const {
  // Each face that looks forward is cut to each stencil face in x and y alone, edge by edge. The
  // stencil's faces must therefore be convex and look towards +z, as those of Polygon do.
  const std::vector<Vec3> normals = SmoothNormals();
  Shape print;
  print.bones = bones;
  std::vector<Point> piece, rest;
  const auto keepInside = [&](Vec3 from, Vec3 to) {
    const auto depth = [&](const Point& point) { return Cross(to - from, point.position - from).z; };
    rest.clear();
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const Point &a = piece[i], &b = piece[(i + 1) % piece.size()];
      if (depth(a) >= 0) rest.push_back(a);
      // An edge that crosses the border gets a new point there: depths of 3 and -1 put it at 0.75
      // of the way.
      if (depth(a) * depth(b) < 0) rest.push_back(Between(a, b, depth(a) / (depth(a) - depth(b))));
    }
    piece.swap(rest);
  };
  // A bent quad is taken as the two triangles it is drawn as, or the print would sink into it.
  std::vector<Face> flatFaces;
  for (const Face& face : faces) {
    const auto [a, b, c, d] = face.corners;
    flatFaces.push_back(face);
    // The normal is at right angles to both diagonals, so this measures how far they pass each
    // other. A quad that bends less than the lift can hide stays whole.
    if (face.count == 3 || std::abs(Dot(Describe(face).normal, points[a].position - points[b].position)) < lift * 0.7f)
      continue;
    flatFaces.back().count = 3;
    flatFaces.push_back({{a, c, d}, 3, face.ring, face.side, face.tint, face.smooth});
  }
  for (const Face& face : flatFaces) {
    const Vec3 flat = Normalized(AreaNormal(face) * 1e4f);
    if (flat.z < 0.05f) continue;
    for (const Face& hole : stencil.faces) {
      piece.clear();
      for (int i = 0; i < face.count; ++i) {
        // The normals are stored so that the cut pieces take light from the surface rather than
        // from their own small triangles.
        piece.emplace_back(points[face.corners[i]]).normal = face.smooth ? normals[face.corners[i]] : flat;
      }
      const auto corner = [&](int i) { return stencil.points[hole.corners[i % hole.count]].position; };
      for (int i = 0; i < hole.count; ++i) keepInside(corner(i), corner(i + 1));
      const int first = static_cast<int>(print.points.size());
      // Flat faces share one lifting direction, so their pieces still meet at the edges; along
      // their own normals they would part.
      for (const Point& point : piece)
        print.points.emplace_back(point).position += (face.smooth ? *point.normal : kForward) * lift;
      for (int i = 2; i < std::ssize(piece); ++i) {
        print.faces.push_back({{first, first + i - 1, first + i}, 3, face.ring, face.side, hole.tint, true});
      }
    }
  }
  return print;
}

Shape& Shape::ProjectOnto(const Shape& surface, Vec3 direction, float lift) {
  direction = Normalized(direction);
  bones = surface.bones;
  for (Point& point : points) {
    // The line starts on the plane through the origin, so a point's own height along `direction`
    // is left out of the distance and survives as relief. With direction (0, 0, -1), lift 0.003
    // and a surface at z = 0.5, a point at z = 0.01 ends at 0.513.
    const Ray line{ProjectOnPlane(point.position, direction), direction};
    std::optional<float> first;
    for (const Face& face : surface.faces) {
      const auto at = [&](int corner) { return surface.points[face.corners[corner]].position; };
      for (int i = 2; i < face.count; ++i) {
        const auto distance = Crossing(line, at(0), at(i - 1), at(i));
        if (distance && (!first || *distance < *first)) first = distance;
      }
    }
    // A point that misses the surface goes as far as the point of it that is nearest to its line.
    const Vec3 landing = line.At(first.value_or(0));
    const auto gap = [&](const Point& other) {
      return Length(first ? other.position - landing : ProjectOnPlane(other.position, direction) - line.origin);
    };
    const auto nearest = std::min_element(surface.points.begin(), surface.points.end(),
                                          [&](const Point& a, const Point& b) { return gap(a) < gap(b); });
    // Without surface points there is nothing to land on, and the positions stay.
    if (nearest == surface.points.end()) break;
    point.position += direction * (first.value_or(Dot(nearest->position, direction)) - lift);
    point.bones = nearest->bones;
    point.secondWeight = nearest->secondWeight;
  }
  return *this;
}

}  // namespace content
