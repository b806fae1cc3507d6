#include "engine/render/internal/shadow_map.h"

#include "engine/render/internal/mesh_shader.h"

namespace engine {
namespace {

constexpr int kSize = 2048;
// Along the sun's rays the map reaches this many times as far as across them, to catch tall casters.
constexpr float kDepthFactor = 3;

}  // namespace

ShadowMap::ShadowMap() {
  glBindTexture(GL_TEXTURE_2D, depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowMap::Begin(const View& view) {
  const float range = view.lighting.shadowRange;
  texelSize = 2 * range / kSize;
  const Quat toSunSpace = Inverse(LookRotation(-view.lighting.sunDirection));
  // Moving in whole texels keeps the shadows' edges from crawling.
  const Vec3 center = glm::round(toSunSpace * (view.eye + view.forward * range * 0.75f) / texelSize) * texelSize;
  worldToShadow = Compose(Vec3(0), kNoRotation, Vec3(1, 1, 1 / kDepthFactor) / range) * Compose(-center, toSunSpace);

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, kSize, kSize);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 4);
}

void ShadowMap::End() const {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glActiveTexture(GL_TEXTURE0 + MeshShader::kShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, depth);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
