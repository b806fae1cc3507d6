// Components that show a mesh: rigidly at their node, or bent by bones.
#pragma once

#include <limits>
#include <vector>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace engine {

class GpuMesh;

class MeshRenderer : public Listed<MeshRenderer> {
 public:
  explicit MeshRenderer(Mesh mesh = nullptr, Material material = {});
  explicit MeshRenderer(MeshData data, Material material = {});

  const Mesh& GetMesh() const { return mesh; }
  void SetMesh(Mesh value);
  // With bounds that are known already, or that hold only the part of the mesh that is drawn: it spares a walk over
  // every vertex.
  void SetMesh(Mesh value, const Bounds& bounds);
  const Bounds& WorldBounds() const;

  Material material;
  // Drawn only while the camera is this far from its bounds: small things drop out early, and a coarse stand-in can
  // take over where the fine one ends. Both grow with the quality.
  float minDistance = 0;
  float maxDistance = std::numeric_limits<float>::max();
  // At the quality that has real shadows.
  bool castsShadow = true;
  // Only these ranges of the mesh's indices are drawn, each in a call of its own; all of them while it is empty. The
  // bounds stay those given with the mesh, and renderers of one mesh share its copy on the graphics card.
  std::vector<IndexRange> drawnRanges;

 private:
  friend class MeshCache;

  Mesh mesh;
  Bounds localBounds;
  mutable Bounds worldBounds;
  mutable std::uint32_t boundsVersion = 0;
  mutable std::shared_ptr<GpuMesh> uploaded;
};

// Parts below the same parent are drawn in one call, as long as their materials differ only in colour and palette.
class SkinnedMeshRenderer : public Listed<SkinnedMeshRenderer> {
 public:
  explicit SkinnedMeshRenderer(Mesh mesh = nullptr, Material material = {});

  // Finds each of the mesh's bones by name, at `root` or below it. A missing one is logged.
  void BindTo(Node& root);
  // Moves a point of the mesh that follows that bone into the world. Without the bone it stays at rest on this node.
  Mat4 SkinMatrix(std::size_t bone) const;
  // Exact for the present pose, and slow: for framing a picture.
  Bounds WorldBounds() const;

  Mesh mesh;
  Material material;
  // In the order of the mesh's bones.
  std::vector<Handle<Node>> bones;
};

// The box around all meshes that are shown at `root` or below it.
Bounds ShownBounds(Node& root);

}  // namespace engine
