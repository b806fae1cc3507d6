// Gathers a course's triangles into few meshes that can be culled: squares of land, and stretches of trailside that
// each have a fine, a coarse and a distant version.
#pragma once

#include <map>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {
class Node;
}

namespace content {

// A prop in the fine version of a stretch that may stand between a camera and its rider.
struct StandingProp {
  IndexRange range;
  Vec3 foot{0};
  Quat rotation = kNoRotation;
  // In its own axes, from its foot.
  Bounds box;
};

class Batches {
 public:
  MeshData& Land(Vec3 point);
  // Stands on the land, and is left out in the distance.
  MeshData& Undergrowth(Vec3 point);
  MeshData& Fine(float station) { return StretchAt(station).fine; }
  MeshData& Coarse(float station) { return StretchAt(station).coarse; }
  MeshData& Distant(float station) { return StretchAt(station).distant; }
  // Those triangles of the fine version are one prop, which can tell when it stands in the way.
  void AddStandingProp(float station, const StandingProp& prop) { StretchAt(station).standing.push_back(prop); }

  // Hands all meshes over to renderers below `parent`.
  void MoveInto(Node& parent);

 private:
  struct Stretch {
    MeshData fine, coarse, distant;
    std::vector<StandingProp> standing;
  };

  Stretch& StretchAt(float station);

  std::map<std::pair<int, int>, MeshData> squares, undergrowth;
  std::map<int, Stretch> stretches;
};

}  // namespace content
