/*
 * Builds and reshapes triangle meshes in plain memory. The Add methods give each facet vertices of
 * its own, Append merges meshes and renumbers their indices and bones, and SplitIntoChunks deals
 * triangles out to new meshes. Append and Transform share Move, which keeps normals and winding in
 * agreement under any scale or mirroring. Indices refer to positions in the vertex list, so
 * vertices may be added at the end but not reordered alone.
 */
#include "engine/render/mesh_data.h"

#include <map>
#include <span>

namespace engine {
namespace {

// Its length is twice the triangle's area, which SmoothNormals uses as a weight.
Vec3 AreaNormal(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a); }

// Unlike Normalized, this keeps the direction of the tiny normals of small facets.
Vec3 UnitOrUp(Vec3 v) {
  const float length = Length(v);
  return length > 0 ? v / length : kUp;
}

// The indices may be a part of the mesh's list, since they are only swapped and never looked up
// here.
void Move(std::span<Vertex> vertices, std::span<std::uint32_t> indices, const Mat4& place) {
  const Vec3 x(place[0]), y(place[1]), z(place[2]);
  // A negative determinant means that the placement mirrors. The cofactors change sign with it,
  // hence the factor of -1 below.
  const bool mirrored = Dot(Cross(x, y), z) < 0;
  // The cofactors keep normals upright on a surface that is scaled unevenly.
  const glm::mat3 turn = glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (mirrored ? -1.0f : 1.0f);
  // With a scale of (2, 1, 1), a normal (1, 1, 0) turns into (1, 2, 0) before it is made unit
  // length, and so stays at right angles to the stretched surface.
  for (Vertex& vertex : vertices) {
    vertex.position = TransformPoint(place, vertex.position);
    vertex.normal = UnitOrUp(turn * vertex.normal);
  }
  // Mirroring reverses the way a triangle runs, so two corners change places to keep its front
  // outside.
  for (std::size_t i = 0; mirrored && i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

}  // namespace

Bounds MeshData::GetBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

void MeshData::AddTriangle(Vec3 a, Vec3 b, Vec3 c, const Vertex& look) {
  Vertex corner = look;
  corner.normal = UnitOrUp(AreaNormal(a, b, c));
  for (const Vec3& position : {a, b, c}) {
    corner.position = position;
    indices.push_back(vertices.size());
    vertices.push_back(corner);
  }
}

void MeshData::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vertex& look) {
  const std::uint32_t first = vertices.size();
  Vertex corner = look;
  // The cross product of the diagonals gives a middle direction when the four corners do not lie
  // in one plane.
  corner.normal = UnitOrUp(Cross(c - a, d - b));
  for (const auto& [position, uv] : {std::pair{a, Vec2(0, 1)}, {b, Vec2(0, 0)}, {c, Vec2(1, 0)}, {d, Vec2(1, 1)}}) {
    corner.position = position;
    corner.uv = uv;
    vertices.push_back(corner);
  }
  for (const std::uint32_t offset : {0, 1, 2, 0, 2, 3}) indices.push_back(first + offset);
}

// The first rest pose given for a name is kept; a later one is ignored. The index is a byte, so a
// mesh can have at most 256 bones.
std::uint8_t MeshData::UseBone(std::string_view name, const Mat4& restPose) {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) return i;
  }
  bones.push_back({std::string(name), restPose});
  return bones.size() - 1;
}

void MeshData::Append(const MeshData& other, const Mat4& place) {
  // Inserting a vector's own elements into it could read memory it has just given up, so a copy is
  // appended instead.
  if (&other == this) return Append(MeshData(other), place);
  const std::size_t firstVertex = vertices.size(), firstIndex = indices.size();
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) indices.push_back(firstVertex + index);
  const auto added = std::span(vertices).subspan(firstVertex);
  if (place != Mat4(1)) Move(added, std::span(indices).subspan(firstIndex), place);
  if (other.bones.empty()) return;

  std::array<std::uint8_t, 256> ownBone{};
  // If "arm" is bone 0 there and bone 1 here, ownBone[0] is 1 and the added vertices are
  // renumbered to match.
  for (std::size_t i = 0; i < other.bones.size(); ++i)
    ownBone[i] = UseBone(other.bones[i].name, other.bones[i].restPose);
  for (Vertex& vertex : added) vertex.bones = {ownBone[vertex.bones[0]], ownBone[vertex.bones[1]]};
}

void MeshData::Transform(const Mat4& place) { Move(vertices, indices, place); }

// Larger triangles count for more, as their normals are summed unscaled. Only triangles that share
// a vertex are blended, so facets from AddTriangle and AddQuad stay flat. A vertex no triangle
// uses ends up pointing up.
void MeshData::SmoothNormals() {
  for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
    const Vec3 normal = AreaNormal(a.position, b.position, c.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (Vertex& vertex : vertices) vertex.normal = UnitOrUp(vertex.normal);
}

std::vector<MeshData> SplitIntoChunks(const MeshData& mesh, float chunkSize) {
  std::map<std::pair<int, int>, std::vector<std::uint32_t>> indicesByCell;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto corners = std::span(mesh.indices).subspan(i, 3);
    Vec3 sum(0);
    for (const std::uint32_t index : corners) sum += mesh.vertices[index].position;
    // This is the mean of the corners in units of chunkSize, which must be above 0. Rounding down
    // keeps cells equal around zero: for size 10, a mean of -1 falls in cell -1 and a mean of 1 in
    // cell 0. Triangles stay whole, so a chunk can reach past its square.
    const Vec3 cell = glm::floor(sum / (3 * chunkSize));
    auto& indices = indicesByCell[{static_cast<int>(cell.x), static_cast<int>(cell.z)}];
    indices.insert(indices.end(), corners.begin(), corners.end());
  }

  constexpr std::uint32_t kNotCopied = ~0u;
  std::vector<std::uint32_t> copyOf(mesh.vertices.size(), kNotCopied);
  std::vector<MeshData> chunks;
  for (const auto& [cell, indices] : indicesByCell) {
    MeshData& chunk = chunks.emplace_back();
    for (const std::uint32_t index : indices) {
      // A vertex is copied once per chunk, however many of the chunk's triangles use it.
      if (copyOf[index] == kNotCopied) {
        copyOf[index] = chunk.vertices.size();
        chunk.vertices.push_back(mesh.vertices[index]);
      }
      chunk.indices.push_back(copyOf[index]);
    }
    // Clears just the entries this chunk touched, which is cheaper than refilling the table for
    // each chunk.
    for (const std::uint32_t index : indices) copyOf[index] = kNotCopied;
  }
  return chunks;
}

}  // namespace engine
