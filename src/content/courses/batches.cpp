#include "content/courses/batches.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/race/course/see_through_prop.h"
#include "game/race/race_layers.h"

namespace content {
namespace {

constexpr float kSquareSize = 160;
constexpr float kUndergrowthDistance = 170;
constexpr float kStretchLength = 40;
constexpr float kFineDistance = 62, kCoarseDistance = 210;
constexpr float kRim = 0.4f;
// A prop begins to fade while the line of sight is still this far from it, so that it is a ghost by the time the
// camera swings through it.
constexpr float kFadeAhead = 1.2f;

MeshRenderer& Show(Node& parent, std::string name, MeshData mesh) {
  mesh.vertices.shrink_to_fit();
  MeshRenderer& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), Material{.rim = kRim});
  // Its shadows are baked.
  renderer.castsShadow = false;
  return renderer;
}

std::pair<int, int> SquareOf(Vec3 point) {
  return {static_cast<int>(std::floor(point.x / kSquareSize)), static_cast<int>(std::floor(point.z / kSquareSize))};
}

// The stretch stands at the origin, so its mesh is in the world's space, and so are its props.
void ShowStandingProp(MeshRenderer& stretch, const StandingProp& prop) {
  Node& node = stretch.GetNode().AddChild("StandingProp");
  node.layer = race_layer::kStandingProp;
  const Bounds reach = prop.box.Transformed(Compose(prop.foot, prop.rotation));
  node.Add<BoxCollider>(reach.Size() + 2 * kFadeAhead, reach.Center()).SetTrigger();
  auto& ghost =
      node.Add<MeshRenderer>(nullptr, Material{.blend = Blend::Transparent, .rim = kRim, .nearestOnly = true});
  ghost.SetMesh(stretch.GetMesh(), reach);
  ghost.drawnRanges = {prop.range};
  ghost.castsShadow = false;
  ghost.SetEnabled(false);
  auto& standing = node.Add<SeeThroughProp>();
  standing.stretch = stretch;
  standing.range = prop.range;
  standing.ghost = ghost;
  standing.bounds = reach;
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
