#include "engine/render/internal/blob_pass.h"

#include "engine/physics/queries.h"
#include "engine/render/blob_shadow.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr int kSegments = 12;
// The dark core's share of the radius, and how dark its edge still is.
constexpr float kCore = 0.55f, kCoreEdgeStrength = 0.8f;
// The ground is sought from this far above the node, which may have sunk into it a little.
constexpr float kProbeHeight = 0.6f;
// Lifted along the line of sight the disc stays where it is in the picture, and bumps do not cut it.
constexpr float kLift = 0.05f, kMostLift = 0.3f;
constexpr float kShareBesideRealShadows = 0.45f;

struct Ground {
  Vec3 point;
  Vec3 normal = kUp;
};

std::optional<Ground> Probe(Vec3 from, float depth, LayerMask layers) {
  const auto hit = Raycast({from, -kUp}, depth, {.layers = layers, .bodies = false});
  return hit ? std::optional(Ground{hit->point, hit->normal}) : std::nullopt;
}

std::optional<Ground> GroundBelow(const BlobShadow& shadow) {
  const Vec3 origin = shadow.GetNode().Position();
  if (shadow.groundLayers) return Probe(origin + kUp * kProbeHeight, shadow.reach + kProbeHeight, shadow.groundLayers);
  return Ground{{origin.x, shadow.floor ? shadow.floor->Position().y : origin.y, origin.z}};
}

// A point of the rim: on the ground's plane, then on the ground itself if that is near.
Vec3 RimPoint(const BlobShadow& shadow, const Ground& ground, Vec3 offset) {
  const Vec3 onPlane = ground.point + ProjectOnPlane(offset, ground.normal);
  if (!shadow.groundLayers) return onPlane;
  const float slack = Length(offset) * 0.6f;
  const auto found = Probe(onPlane + kUp * slack, 2 * slack, shadow.groundLayers);
  return found ? found->point : onPlane;
}

void AddDisc(const View& view, const BlobShadow& shadow, const Ground& ground, StreamBatch& batch) {
  const Node& node = shadow.GetNode();
  const float risen = Clamp01((node.Position().y - ground.point.y) / shadow.reach);
  const float strength = shadow.strength * (1 - risen) * (view.hasRealShadows ? kShareBesideRealShadows : 1);
  const Vec2 radius = shadow.size * std::abs(node.WorldScale().x) * (0.6f + 0.3f * risen);
  const Vec3 across = Normalized(ProjectOnPlane(node.Right(), kUp), kRight), along = Cross(across, kUp);

  const Vec3 toEye = view.camera.orthographicSize > 0 ? -view.forward : Normalized(view.eye - ground.point);
  const Vec3 lift = toEye * std::min(kLift / std::max(Dot(toEye, ground.normal), 0.01f), kMostLift);
  const Color tone = view.lighting.shadowTone * view.lighting.shadowTone.Shaded(0.2f);
  const auto vertex = [&](Vec3 point, float share) {
    return StreamVertex{point + lift, Premultiplied(tone.WithAlpha(strength * share))};
  };

  std::array<Vec3, kSegments> rim;
  for (int i = 0; i < kSegments; ++i) {
    const float angle = 2 * kPi * i / kSegments;
    rim[i] = RimPoint(shadow, ground, across * radius.x * std::sin(angle) + along * radius.y * std::cos(angle));
  }
  for (int i = 0; i < kSegments; ++i) {
    const Vec3 a = rim[i], b = rim[(i + 1) % kSegments];
    const StreamVertex coreA = vertex(Mix(ground.point, a, kCore), kCoreEdgeStrength);
    const StreamVertex coreB = vertex(Mix(ground.point, b, kCore), kCoreEdgeStrength);
    for (const StreamVertex& corner : {vertex(ground.point, 1), coreA, coreB}) batch.Add(corner);
    batch.AddQuad(coreA, vertex(a, 0), vertex(b, 0), coreB);
  }
}

}  // namespace

void DrawBlobShadows(const View& view, StreamBatch& batch) {
  for (const BlobShadow* shadow : BlobShadow::AllShown()) {
    const Node& node = shadow->GetNode();
    const Vec3 radius(Length(shadow->size) * std::abs(node.WorldScale().x));
    const Bounds column{node.Position() - radius - kUp * shadow->reach, node.Position() + radius};
    if (!view.camera.Sees(node) || !view.frustum.Touches(column)) continue;
    if (const auto ground = GroundBelow(*shadow)) AddDisc(view, *shadow, *ground, batch);
  }
  batch.Flush(view, GL_TRIANGLES);
}

}  // namespace engine
