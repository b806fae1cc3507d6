/*
 * Gathers points and faces into a model, places, copies, paints and skins them, and turns the
 * result into a mesh. Faces hold indices into one point list, so moving a point moves the faces
 * that meet there; shade and bones belong to points, tint and smoothness to faces. Each call works
 * on what the shape holds at that moment, so paint or smoothing given before an addition does not
 * reach the added part. ToMesh reads the final state and changes nothing.
 */
#include "content/models/kit/shape.h"

#include "engine/animation/skeleton.h"

namespace content {
namespace {

// From -1 to 1. Models draw nothing from the game's generator, so that building one never changes a race.
float Noise(std::uint32_t key, int seed) {
  key = (key + 1) * 0x9E3779B1u + static_cast<std::uint32_t>(seed) * 0x85EBCA77u;
  key = (key ^ key >> 15) * 0x2C1B3C6Du;
  key = (key ^ key >> 12) * 0x297A2D39u;
  return static_cast<float>((key ^ key >> 15) & 0xFFFF) / 0x7FFF - 1;
}

}  // namespace

int Shape::AddPoint(Vec3 position) {
  points.push_back({position});
  return static_cast<int>(points.size()) - 1;
}

void Shape::AddFace(int a, int b, int c, int d, int ring, int side) {
  // Negative and repeated corners are dropped, so a quad that pinches at a tip becomes a triangle:
  // (4, 5, 5, 7) is stored as 4, 5, 7. With fewer than three left, no face is added.
  Face face{{}, 0, ring, side, {}};
  for (const int corner : {a, b, c, d}) {
    const auto end = face.corners.begin() + face.count;
    if (corner >= 0 && std::find(face.corners.begin(), end, corner) == end) face.corners[face.count++] = corner;
  }
  if (face.count >= 3) faces.push_back(face);
}

Vec3 Shape::AreaNormal(const Face& face) const {
  const auto at = [&](int corner) { return points[face.corners[corner % face.count]].position; };
  return Cross(at(2) - at(0), at(3) - at(1));
}

Facet Shape::Describe(const Face& face) const {
  Vec3 sum(0);
  for (int i = 0; i < face.count; ++i) sum += points[face.corners[i]].position;
  return {sum / static_cast<float>(face.count), glm::normalize(AreaNormal(face)), face.ring, face.side};
}

Bounds Shape::GetBounds() const {
  Bounds bounds;
  for (const Point& point : points) bounds.Include(point.position);
  return bounds;
}

Shape& Shape::Transform(const Mat4& place) {
  const Vec3 x(place[0]), y(place[1]), z(place[2]);
  for (Point& point : points) {
    point.position = TransformPoint(place, point.position);
    // The cross products keep a stored normal at right angles to its surface under uneven scaling,
    // where the matrix itself would tilt it. SmoothNormals sets the length right later.
    if (auto& n = point.normal) n = Cross(y, z) * n->x + Cross(z, x) * n->y + Cross(x, y) * n->z;
  }
  // A negative determinant mirrors, which turns faces inside out. Flip restores them and the sign
  // of stored normals: Scale({-1, 1, 1}) first takes (0, 1, 0) to (0, -1, 0), and Flip takes it
  // back.
  return Dot(Cross(x, y), z) < 0 ? Flip() : *this;
}

Shape& Shape::Warp(const std::function<Vec3(Vec3)>& move) {
  for (Point& point : points) point.position = move(point.position);
  return *this;
}

Shape& Shape::Roughen(float amount, int seed) {
  std::uint32_t key = 0;
  for (Point& point : points) {
    // Point 2 uses keys 6 to 8, so the result hangs on the order of the points. Faces that share a
    // point stay joined; separate points in one place drift apart.
    for (int axis = 0; axis < 3; ++axis) point.position[axis] += Noise(key++, seed) * amount;
  }
  return *this;
}

Shape& Shape::MirrorX() {
  Shape image = *this;
  for (std::string& bone : image.bones) bone = OtherSideName(bone);
  return *this += image.Scale({-1, 1, 1});
}

Shape& Shape::MirrorZ() { return *this += Shape(*this).Scale({1, 1, -1}); }

Shape& Shape::Repeat(int count, const Mat4& step) {
  Shape copy = *this;
  for (int i = 1; i < count; ++i) *this += copy.Transform(step);
  return *this;
}

// The backs get points of their own: on shared ones the opposite normals of smooth faces would
// cancel out.
Shape& Shape::TwoSided() { return *this += Shape(*this).Flip(); }

Shape& Shape::operator+=(const Shape& other) {
  if (&other == this) return *this += Shape(other);
  std::vector<std::uint8_t> renumbered;
  for (const std::string& bone : other.bones) renumbered.push_back(BoneIndex(bone));
  const int first = static_cast<int>(points.size());
  for (Point point : other.points) {
    // A part without bones keeps index 0, and so follows the first bone of the sum if there is
    // one.
    if (!renumbered.empty()) point.bones = {renumbered[point.bones[0]], renumbered[point.bones[1]]};
    points.push_back(point);
  }
  for (Face face : other.faces) {
    for (int& corner : face.corners) corner += first;
    faces.push_back(face);
  }
  return *this;
}

Shape& Shape::Paint(Tint tint) {
  for (Face& face : faces) face.tint = tint;
  return *this;
}

Shape& Shape::Paint(Tint tint, const FacetRule& where) {
  for (Face& face : faces) {
    if (where(Describe(face))) face.tint = tint;
  }
  return *this;
}

Shape& Shape::PaintRings(int first, int last, Tint tint) {
  return Paint(tint, [=](const Facet& facet) { return facet.ring >= first && facet.ring <= last; });
}

Shape& Shape::Mottle(float amount, int seed) {
  std::uint32_t key = 0;
  for (Face& face : faces) face.tint = face.tint.Shaded(1 + amount * Noise(key++, seed));
  return *this;
}

Shape& Shape::Smooth() {
  for (Face& face : faces) face.smooth = true;
  return *this;
}

Shape& Shape::Cut(const FacetRule& where) {
  // The points stay, so the corner numbers of the other faces hold. GetBounds still counts them.
  std::erase_if(faces, [&](const Face& face) { return where(Describe(face)); });
  return *this;
}

// The first corner stays, so that a quad splits along the same diagonal as its mirror image.
Shape& Shape::Flip() {
  for (Face& face : faces) std::swap(face.corners[1], face.corners[face.count - 1]);
  for (Point& point : points) {
    if (point.normal) point.normal = -*point.normal;
  }
  return *this;
}

std::uint8_t Shape::BoneIndex(const std::string& bone) {
  const std::size_t index = std::find(bones.begin(), bones.end(), bone) - bones.begin();
  if (index == bones.size()) bones.push_back(bone);
  return static_cast<std::uint8_t>(index);
}

Shape& Shape::Skin(Vec3 axis, const std::vector<SkinStop>& stops) {
  // The bone list starts afresh here, so Pull has to come after Skin.
  bones.clear();
  for (Point& point : points) {
    const float along = Dot(point.position, axis);
    // Finds the first stop at or beyond the point, or else the last. With stops at 0 and 1, a
    // point at 0.25 gets 0.25 of the second bone. Before the first stop both bones are the same.
    std::size_t upper = 0;
    while (upper + 1 < stops.size() && stops[upper].at < along) ++upper;
    const SkinStop& lower = stops[upper > 0 ? upper - 1 : 0];
    point.bones = {BoneIndex(lower.bone), BoneIndex(stops[upper].bone)};
    point.secondWeight = InverseLerp(lower.at, stops[upper].at, along);
  }
  return *this;
}

Shape& Shape::Pull(const std::string& bone, const std::function<float(Vec3)>& share) {
  for (Point& point : points) {
    const float weight = Clamp01(share(point.position));
    if (weight == 0) continue;
    // Only the stronger of the two old bones stays: with secondWeight 0.7 and a share of 0.4, the
    // second bone keeps 0.6 and the first is dropped.
    point.bones = {point.bones[point.secondWeight > 0.5f], BoneIndex(bone)};
    point.secondWeight = weight;
  }
  return *this;
}

std::vector<Vec3> Shape::SmoothNormals() const {
  std::vector<Vec3> normals(points.size(), Vec3(0));
  for (const Face& face : faces) {
    if (!face.smooth) continue;
    // Each face counts equally, whatever its size. The factor lifts tiny areas away from zero: a
    // square 0.001 wide gives 0.000002, which becomes 0.02.
    const Vec3 normal = Normalized(AreaNormal(face) * 1e4f);
    for (int i = 0; i < face.count; ++i) normals[face.corners[i]] += normal;
  }
  for (std::size_t i = 0; i < points.size(); ++i) normals[i] = Normalized(points[i].normal.value_or(normals[i]));
  return normals;
}

MeshData Shape::ToMesh() const {
  const std::vector<Vec3> smoothNormals = SmoothNormals();
  MeshData mesh;
  // Growing step by step would copy a landscape several times over.
  std::size_t flatCorners = 0, triangles = 0;
  for (const Face& face : faces) {
    flatCorners += face.smooth ? 0 : face.count;
    triangles += face.count - 2;
  }
  const bool anySmooth = std::any_of(faces.begin(), faces.end(), [](const Face& face) { return face.smooth; });
  mesh.vertices.reserve(flatCorners + (anySmooth ? points.size() : 0));
  mesh.indices.reserve(3 * triangles);
  // The vertex last made for each point, which smooth faces of the same tint share.
  std::vector<std::pair<const Tint*, std::uint32_t>> shared(points.size());
  for (const Face& face : faces) {
    const Vec3 flat = Normalized(AreaNormal(face) * 1e4f, kUp);
    std::array<std::uint32_t, 4> made{};
    for (int i = 0; i < face.count; ++i) {
      const int corner = face.corners[i];
      // Only the last tint is remembered, so tints that alternate round a point, A, B, A, make
      // three vertices there.
      if (face.smooth && shared[corner].first && *shared[corner].first == face.tint) {
        made[i] = shared[corner].second;
        continue;
      }
      made[i] = static_cast<std::uint32_t>(mesh.vertices.size());
      if (face.smooth) shared[corner] = {&face.tint, made[i]};
      const Point& point = points[corner];
      // Where smooth normals cancel out, the face's own normal stands in. The point's shade is
      // multiplied in only here, so painting after shading keeps the shadows.
      mesh.vertices.push_back({.position = point.position,
                               .normal = face.smooth ? Normalized(smoothNormals[corner], flat) : flat,
                               .color = face.tint.color.Shaded(point.shade),
                               .slot = static_cast<std::uint8_t>(face.tint.slot),
                               .glow = face.tint.glow,
                               .bones = point.bones,
                               .secondWeight = point.secondWeight});
    }
    // A fan from the first corner: a quad gives 0, 1, 2 and 0, 2, 3. Print splits bent quads along
    // this same diagonal.
    for (int i = 2; i < face.count; ++i) mesh.indices.insert(mesh.indices.end(), {made[0], made[i - 1], made[i]});
  }
  return mesh;
}

MeshData Shape::ToMesh(const Skeleton& skeleton) const {
  MeshData mesh = ToMesh();
  for (const std::string& bone : bones) mesh.bones.push_back({bone, skeleton.RestMatrix(bone)});
  return mesh;
}

}  // namespace content
