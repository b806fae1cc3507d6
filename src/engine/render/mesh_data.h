// Triangles with colours at their corners. Plain data that needs no graphics context; the renderer uploads it when it
// is first drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/shapes.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal = kUp;
  // Multiplied by the material's palette entry `slot`, so that one mesh serves many colour schemes.
  Color color;
  std::uint8_t slot = 0;
  // 0 takes the light, 1 shows its colour whatever the light (lamps, screens, eyes).
  float glow = 0;
  // From the texture's top left corner.
  Vec2 uv{0};
  // Indices into MeshData::bones. The second bone has `secondWeight` of the say, the first the rest.
  std::array<std::uint8_t, 2> bones{};
  float secondWeight = 0;
};

// Indices `first` to `first + count` of a mesh: the triangles of one part of it.
struct IndexRange {
  std::uint32_t first = 0;
  std::uint32_t count = 0;

  bool operator==(const IndexRange&) const = default;
};

struct MeshBone {
  std::string name;
  // Where the bone stood, in the mesh's space, when the mesh was modelled.
  Mat4 restPose{1};
};

// The front of a triangle a, b, c is where Cross(b - a, c - a) points: seen from there it runs clockwise.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // Empty unless skinned.
  std::vector<MeshBone> bones;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  Bounds GetBounds() const;

  // One flat facet. All but position and normal is taken from `look`.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, const Vertex& look);
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) { AddTriangle(a, b, c, Vertex{.color = color}); }
  // A texture lies on it with its corners bottom left, top left, top right, bottom right.
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vertex& look);
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) { AddQuad(a, b, c, d, Vertex{.color = color}); }
  // The index of that bone, which is added if it is new.
  std::uint8_t UseBone(std::string_view name, const Mat4& restPose);

  // Adds a copy of `other`, moved by `place`. Bones of the same name become one.
  void Append(const MeshData& other, const Mat4& place = Mat4(1));
  // Moves the vertices and leaves the bones. A mirrored mesh keeps its outside out.
  void Transform(const Mat4& place);
  // Gives each vertex the mean normal of the triangles that use it.
  void SmoothNormals();
};

// A finished mesh. All who share one also share its copy on the graphics card.
using Mesh = std::shared_ptr<const MeshData>;
inline Mesh ShareMesh(MeshData data) { return std::make_shared<const MeshData>(std::move(data)); }

// Cuts static scenery into squares of the ground plan, by where each triangle lies, so that it can be culled piecewise.
std::vector<MeshData> SplitIntoChunks(const MeshData& mesh, float chunkSize);

}  // namespace engine
