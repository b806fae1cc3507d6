// Flat, textured polygons drawn over the scene in the order they were added, with as few draw calls as their textures
// allow. Only Draw needs a graphics card.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct OverlayVertex {
  // In pixels from the top left.
  Vec2 position;
  Vec2 uv;
  // Packed, and multiplied by its alpha.
  std::uint32_t color;
};

class OverlayBatch {
 public:
  OverlayBatch();
  ~OverlayBatch();

  void Clear();
  // A convex polygon. Without a texture it is plain colour, which is much cheaper for large areas on a software
  // renderer. The texture must live until Draw.
  void Add(const Texture* texture, std::span<const OverlayVertex> polygon);
  // In the state that Renderer::onOverlay sets up.
  void Draw(Vec2 screenSize);

  int DrawCount() const { return static_cast<int>(ranges.size()); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

 private:
  struct Range {
    const Texture* texture;
    std::size_t first, count;
  };

  struct Device;

  std::vector<OverlayVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Range> ranges;
  std::unique_ptr<Device> device;
};

}  // namespace engine
