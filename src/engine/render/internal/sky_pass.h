// The sky: a ball around the camera, coloured at its vertices and drawn only where nothing else was.
#pragma once

#include "engine/render/internal/gl.h"
#include "engine/render/internal/view.h"

namespace engine {

class SkyPass {
 public:
  SkyPass();
  void Draw(const View& view) const;

 private:
  GlProgram program;
  GLint skyProjection;
  GlVertexArray layout;
  GlBuffer vertices, indices;
  int indexCount = 0;
};

}  // namespace engine
