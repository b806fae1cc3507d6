// Meshes on the graphics card: uploaded when first needed, shared where they look alike, and freed with their last
// user.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/internal/gl.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

class GpuMesh {
 public:
  // The palette is baked into the colours.
  GpuMesh(Mesh source, const Palette& palette);

  void Draw() const;
  void Draw(IndexRange range) const;

  const Mesh source;
  const Palette palette;

 private:
  GlVertexArray layout;
  GlBuffer vertices, indices;
};

// Skinned parts that are drawn as one mesh.
class SkinGroup {
 public:
  static constexpr unsigned kBonesBinding = 1;
  static constexpr std::size_t kMostBones = 256;

  using Renderers = std::span<const SkinnedMeshRenderer* const>;

  explicit SkinGroup(Renderers renderers);

  bool Shows(Renderers renderers) const;
  // All its parts are switched off, and may be shown again.
  bool IsAsleep() const;
  // Reads the bones' places for this picture.
  void Pose();
  void BindBones() const { glBindBufferBase(GL_UNIFORM_BUFFER, kBonesBinding, boneBuffer); }

  const GpuMesh& GetMesh() const { return *merged; }
  const Node& GetNode() const { return parts.front().renderer->GetNode(); }
  // What the parts have in common; their colours are in the mesh.
  Material material;
  Bounds worldBounds;

 private:
  struct Part {
    Handle<const SkinnedMeshRenderer> renderer;
    Mesh mesh;
    Material material;
    std::vector<Handle<Node>> bones;
  };
  struct Joint {
    Handle<const Node> node;
    Mat4 meshToBone;
    // Around the vertices it moves, in the bone's space.
    Bounds reach;
  };

  void MergePart(const SkinnedMeshRenderer& renderer, MeshData& into);
  std::uint8_t UseJoint(const Node& node, const Mat4& meshToBone);

  std::vector<Part> parts;
  std::vector<Joint> joints;
  std::unique_ptr<GpuMesh> merged;
  GlBuffer boneBuffer;
};

class MeshCache {
 public:
  const GpuMesh& Get(const MeshRenderer& renderer);

  // Groups and poses the shown skinned parts, once for each picture.
  void RefreshSkins();
  std::span<const std::unique_ptr<SkinGroup>> Skins() const { return {skins.data(), shownSkins}; }

 private:
  std::multimap<const MeshData*, std::weak_ptr<GpuMesh>> uploads;
  std::size_t sweepAtSize = 0;
  // Those shown come first. The others are kept so that a model that is switched on again need not be merged anew.
  std::vector<std::unique_ptr<SkinGroup>> skins;
  std::size_t shownSkins = 0;
  std::vector<const SkinnedMeshRenderer*> ungrouped, group;
};

}  // namespace engine
