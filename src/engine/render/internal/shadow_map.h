// What the sun sees of the space ahead of a camera, for the real shadows of the best quality.
#pragma once

#include "engine/render/internal/gl.h"
#include "engine/render/internal/view.h"

namespace engine {

class ShadowMap {
 public:
  ShadowMap();

  // Aims the map at the view, and makes it the target for the casters.
  void Begin(const View& view);
  // Hands the map to the shaders.
  void End() const;

  Mat4 worldToShadow{1};
  // In metres.
  float texelSize = 0;

 private:
  GlTexture depth;
  GlFramebuffer framebuffer;
};

}  // namespace engine
