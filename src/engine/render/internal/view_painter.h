// Draws one view from start to finish, through all the passes.
#pragma once

#include "engine/render/internal/mesh_pass.h"
#include "engine/render/internal/particle_pass.h"
#include "engine/render/internal/sky_pass.h"
#include "engine/render/internal/stream_batch.h"

namespace engine {

struct Surface {
  GLuint framebuffer;
  glm::ivec2 size;
  bool upsideDown;
};

class ViewPainter {
 public:
  // Once for each picture, before its views.
  void Prepare();
  void WarmUp();
  void Paint(const Camera& camera, const Surface& surface, int quality, DrawStats& stats);

 private:
  void DrawDebugLines(const View& view);

  GlBuffer viewBlock;
  MeshPass meshes;
  ParticlePass particles;
  SkyPass sky;
  StreamBatch stream;
};

}  // namespace engine
