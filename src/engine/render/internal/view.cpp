/*
 * Works out what the passes share about one camera: its matrices, culling planes, lighting and
 * fog. View gathers these on the processor, and ViewBlock packs the part that shaders need into
 * the uniform block declared in kGlsl. Fog distances are scaled by quality in View, so ViewBlock
 * must be built from a finished View.
 */
#include "engine/render/internal/view.h"

#include <glm/matrix.hpp>

#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr std::array<float, Renderer::kBestQuality + 1> kReachByQuality{1, 1.15f, 1.5f};
constexpr float kNoFog = 1e8f;

// The camera's own lighting wins. Otherwise the atmosphere shown last among those the camera sees
// is taken, and null means there is none.
const Lighting* FindLighting(const Camera& camera) {
  if (camera.lighting) return &*camera.lighting;
  const Lighting* last = nullptr;
  for (const Atmosphere* atmosphere : Atmosphere::AllShown()) {
    if (camera.Sees(atmosphere->GetNode())) last = &atmosphere->lighting;
  }
  return last;
}

}  // namespace

// A point is inside when -w <= x, y, z <= w in clip space. Each plane is one of these six
// conditions, such as w + x >= 0, so the normals point inwards. They are not of unit length, which
// does not matter to a test of signs.
Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
  return std::all_of(planes.begin(), planes.end(), [&](const Vec4& plane) {
    // Tests the corner farthest along the normal. With plane (1, 0, 0, 1), a box centred at x =
    // -1.5 with half size 1 gives -1.5 + 1 + 1 = 0.5 and touches. A box outside near a corner of
    // the frustum may still pass, which costs a draw but loses nothing.
    return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
  });
}

// The frustum is made from viewProjection, so the order in which the members are declared matters.
View::View(const Camera& camera, float aspect, bool upsideDown, int quality, DrawStats& stats)
    : camera(camera),
      stats(stats),
      aspect(aspect),
      upsideDown(upsideDown),
      eye(camera.GetNode().Position()),
      right(camera.GetNode().Right()),
      up(camera.GetNode().Up()),
      forward(camera.GetNode().Forward()),
      viewProjection(Compose(Vec3(0), kNoRotation, {1, upsideDown ? -1 : 1, 1}) * camera.ProjectionMatrix(aspect) *
                     camera.ViewMatrix()),
      frustum(viewProjection),
      reach(kReachByQuality[std::clamp(quality, 0, Renderer::kBestQuality)]),
      lighting{.fogStart = kNoFog, .fogEnd = 2 * kNoFog} {
  if (const Lighting* found = FindLighting(camera)) {
    lighting = *found;
    hasRealShadows = quality >= Renderer::kBestQuality && lighting.shadowRange > 0;
  }
  lighting.sunDirection = Normalized(lighting.sunDirection, kUp);
  lighting.fogStart *= reach;
  // ViewBlock divides by the distance between the two. A start of 100 with an end of 50 becomes
  // 100 and 101 at reach 1, so the divisor is 1 and not negative.
  lighting.fogEnd = std::max(lighting.fogEnd * reach, lighting.fogStart + 1);
}

// FogAt rises from 0 to 1 and levels off at the end; halfway through the range it gives 0.575.
// SkyColor reaches the pure zenith colour once direction.y is 2/3, and below the horizon it stays
// at the horizon colour apart from the sun's glow.
const char* const ViewBlock::kGlsl = R"(
layout(std140) uniform View {
  mat4 viewProjection;
  vec4 eye, sun, zenith, horizon, sunGlow, fogRange;
};

vec3 SkyColor(vec3 direction) {
  float low = 1.0 - clamp(direction.y * 1.5, 0.0, 1.0);
  vec3 sky = mix(zenith.rgb, horizon.rgb, low * low * low);
  float near = max(dot(direction, sun.xyz), 0.0);
  near *= near;
  near *= near;
  float nearer = near * near;
  nearer *= nearer;
  return mix(sky, sunGlow.rgb, sunGlow.a * (0.4 * near + 0.6 * nearer * nearer));
}

float FogAt(float distance) {
  float depth = clamp((distance - fogRange.x) * fogRange.y, 0.0, 1.0);
  return depth * (0.6 + depth * (1.8 - 1.4 * depth));
}
)";

// The members must keep the order of the block in kGlsl, since the struct is uploaded as it lies
// in memory. Only mat4 and vec4 are used, which std140 packs without gaps.
ViewBlock::ViewBlock(const View& view)
    : viewProjection(view.viewProjection),
      eye(view.eye, 1),
      sun(view.lighting.sunDirection, 0),
      zenith(ToVec4(view.lighting.zenith)),
      horizon(ToVec4(view.lighting.horizon)),
      sunGlow(ToVec4(view.lighting.sunGlow)),
      fogRange(view.lighting.fogStart, 1 / (view.lighting.fogEnd - view.lighting.fogStart), 0, 0) {}

}  // namespace engine
