#include "content/courses/batches.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace content {
namespace {

constexpr float kSquareSize = 150;
constexpr float kStretchLength = 48;
constexpr float kFineDistance = 95;

MeshRenderer& Show(Node& parent, std::string name, MeshData mesh) {
  mesh.vertices.shrink_to_fit();
  MeshRenderer& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), Material{.rim = 0.4f});
  // Its shadows are baked.
  renderer.castsShadow = false;
  return renderer;
}

}  // namespace

MeshData& Batches::Land(Vec3 point) {
  return squares[{static_cast<int>(std::floor(point.x / kSquareSize)),
                  static_cast<int>(std::floor(point.z / kSquareSize))}];
}

Batches::Stretch& Batches::StretchAt(float station) { return stretches[static_cast<int>(station / kStretchLength)]; }

void Batches::MoveInto(Node& parent) {
  for (auto& [square, mesh] : squares) Show(parent, "Land", std::move(mesh));
  for (auto& [index, stretch] : stretches) {
    // With the same bounds, one takes over at exactly the distance where the other ends.
    Bounds bounds = stretch.fine.GetBounds();
    bounds.Include(stretch.coarse.GetBounds());
    if (bounds.IsEmpty()) continue;
    for (MeshData* mesh : {&stretch.fine, &stretch.coarse}) {
      mesh->vertices.insert(mesh->vertices.end(), {{.position = bounds.min}, {.position = bounds.max}});
    }
    Show(parent, "Trailside", std::move(stretch.fine)).maxDistance = kFineDistance;
    Show(parent, "FarTrailside", std::move(stretch.coarse)).minDistance = kFineDistance;
  }
}

}  // namespace content
