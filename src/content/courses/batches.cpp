#include "content/courses/batches.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/race/course/see_through_prop.h"

namespace content {
namespace {

constexpr float kSquareSize = 160;
constexpr float kUndergrowthDistance = 170;
constexpr float kStretchLength = 40;
constexpr float kFineDistance = 62, kCoarseDistance = 210;

MeshRenderer& Show(Node& parent, std::string name, MeshData mesh) {
  mesh.vertices.shrink_to_fit();
  MeshRenderer& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), Material{.rim = 0.4f});
  // Its shadows are baked.
  renderer.castsShadow = false;
  return renderer;
}

std::pair<int, int> SquareOf(Vec3 point) {
  return {static_cast<int>(std::floor(point.x / kSquareSize)), static_cast<int>(std::floor(point.z / kSquareSize))};
}

// The stretch stands at the origin, so its mesh is in the world's space.
void ShowStandingProp(MeshRenderer& stretch, const StandingProp& prop) {
  Node& node = stretch.GetNode().AddChild("StandingProp", prop.foot);
  node.SetRotation(prop.rotation);
  auto& standing = node.Add<SeeThroughProp>();
  standing.stretch = stretch;
  standing.range = prop.range;
  standing.center = prop.foot + prop.rotation * prop.box.Center();
  standing.radius = Length(prop.box.Size()) / 2;
}

}  // namespace

MeshData& Batches::Land(Vec3 point) { return squares[SquareOf(point)]; }
MeshData& Batches::Undergrowth(Vec3 point) { return undergrowth[SquareOf(point)]; }

Batches::Stretch& Batches::StretchAt(float station) { return stretches[static_cast<int>(station / kStretchLength)]; }

void Batches::MoveInto(Node& parent) {
  for (auto& [square, mesh] : squares) Show(parent, "Land", std::move(mesh));
  for (auto& [square, mesh] : undergrowth)
    Show(parent, "Undergrowth", std::move(mesh)).maxDistance = kUndergrowthDistance;
  for (auto& [index, stretch] : stretches) {
    // With the same bounds, each takes over at exactly the distance where the one before ends.
    const std::array versions{&stretch.fine, &stretch.coarse, &stretch.distant};
    Bounds bounds;
    for (const MeshData* mesh : versions) bounds.Include(mesh->GetBounds());
    for (MeshData* mesh : versions) {
      mesh->vertices.insert(mesh->vertices.end(), {{.position = bounds.min}, {.position = bounds.max}});
    }
    MeshRenderer& fine = Show(parent, "FineTrailside", std::move(stretch.fine));
    fine.maxDistance = kFineDistance;
    for (const StandingProp& prop : stretch.standing) ShowStandingProp(fine, prop);
    MeshRenderer& coarse = Show(parent, "CoarseTrailside", std::move(stretch.coarse));
    coarse.minDistance = kFineDistance;
    coarse.maxDistance = kCoarseDistance;
    Show(parent, "DistantTrailside", std::move(stretch.distant)).minDistance = kCoarseDistance;
  }
}

}  // namespace content
