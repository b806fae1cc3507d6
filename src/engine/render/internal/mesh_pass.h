// Picks the meshes a view can see, orders them and draws them.
#pragma once

#include <optional>
#include <span>

#include "engine/render/internal/mesh_cache.h"
#include "engine/render/internal/mesh_shader.h"
#include "engine/render/internal/shadow_map.h"
#include "engine/render/internal/view.h"

namespace engine {

class MeshPass {
 public:
  // Once for each picture, before its views.
  void Prepare() { cache.RefreshSkins(); }
  void WarmUp();

  // Leaves another framebuffer bound.
  void DrawShadowMap(const View& view);
  void DrawOpaque(const View& view);
  // Follows DrawOpaque of the same view.
  void DrawBlended(const View& view);
  // Follows DrawBlended, and the particles.
  void DrawNearestOnly(const View& view);

 private:
  struct Item {
    const GpuMesh* mesh;
    const Material* material;
    // One of these two.
    const Mat4* place;
    const SkinGroup* skin;
    // All of the mesh when empty.
    std::span<const IndexRange> ranges;
    float distance;
    int order;
  };

  void Collect(const View& view, const Frustum& frustum, bool castersOnly);
  void Draw(const View& view, const Item& item, int features);
  void SetLook(const View& view, const Material& material, const MeshShader& shader) const;
  const MeshShader& Shader(int features);

  MeshCache cache;
  std::array<std::optional<MeshShader>, MeshShader::kVariants> shaders;
  std::optional<ShadowMap> shadowMap;
  std::vector<Item> opaque, blended, nearestOnly;
};

}  // namespace engine
