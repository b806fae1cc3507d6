/*
 * Builds a ball of directions once and draws it around the camera as the backdrop. The constructor
 * joins rings of latitude into an indexed mesh, and Draw turns that mesh by the camera's rotation
 * alone, so that moving about never brings the sky nearer. Colours come from the shared view
 * block, which must be filled before Draw.
 */
#include "engine/render/internal/sky_pass.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
namespace {

// Taking w for z puts the sky at the far end of the depth range. The factor just below 1 keeps
// rounding from pushing it past that end, where it would be clipped.
constexpr char kVertexSource[] = R"(
layout(location = 0) in vec3 direction;
uniform mat4 skyProjection;
out vec4 shaded;
void main() {
  shaded = vec4(SkyColor(direction), 1.0);
  gl_Position = (skyProjection * vec4(direction, 1.0)).xyww;
  gl_Position.z *= 0.9999998;
}
)";

constexpr char kFragmentSource[] = R"(
in vec4 shaded;
out vec4 pixel;
void main() { pixel = shaded; }
)";

// Closest where the colour changes fastest.
constexpr float kLatitudes[] = {-90, -40, -15, 0, 2.5f, 5, 8, 11, 15, 19, 24, 29, 35, 41, 48, 55, 63, 72, 81, 90};
constexpr int kSegments = 48;

}  // namespace

SkyPass::SkyPass()
    : program(std::string(ViewBlock::kGlsl) + kVertexSource, kFragmentSource),
      skyProjection(program.Uniform("skyProjection")) {
  program.BindBlock("View", ViewBlock::kBinding);
  std::vector<Vec3> directions;
  std::vector<std::uint16_t> corners;
  for (const float latitude : kLatitudes) {
    const int ring = directions.size();
    for (int i = 0; i < kSegments; ++i) {
      directions.push_back(FromEuler({-latitude, 360.0f * i / kSegments, 0}) * kForward);
      // The first ring has none before it to be joined to.
      if (ring == 0) continue;
      // The last segment closes the ring: with ring 48 and i 47, here is 95 and next is 48.
      const int here = ring + i, next = ring + (i + 1) % kSegments;
      for (const int corner : {here - kSegments, here, next, here - kSegments, next, next - kSegments}) {
        corners.push_back(corner);
      }
    }
  }
  indexCount = corners.size();
  glBindVertexArray(layout);
  FillBuffer<Vec3>(GL_ARRAY_BUFFER, vertices, directions, GL_STATIC_DRAW);
  FillBuffer<std::uint16_t>(GL_ELEMENT_ARRAY_BUFFER, indices, corners, GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vec3), 0);
}

void SkyPass::Draw(const View& view) const {
  // In perspective even behind an orthographic view, which would see a single colour.
  const float angle = Radians(std::clamp(view.camera.fieldOfView, 1.0f, 170.0f));
  Mat4 projection = glm::perspectiveLH_NO(angle, view.aspect, 0.1f, 2.0f);
  // Must happen before the rotation is multiplied in, while this one element still holds the whole
  // vertical scale.
  if (view.upsideDown) projection[1].y *= -1;
  projection *= Compose(Vec3(0), Inverse(view.camera.GetNode().Rotation()));

  program.Use();
  glUniformMatrix4fv(skyProjection, 1, GL_FALSE, &projection[0].x);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(layout);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
  view.Count(indexCount / 3);
}

}  // namespace engine
