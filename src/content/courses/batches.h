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

class Batches {
 public:
  MeshData& Land(Vec3 point);
  // Stands on the land, and is left out in the distance.
  MeshData& Undergrowth(Vec3 point);
  MeshData& Fine(float station) { return StretchAt(station).fine; }
  MeshData& Coarse(float station) { return StretchAt(station).coarse; }
  MeshData& Distant(float station) { return StretchAt(station).distant; }

  // Hands all meshes over to renderers below `parent`.
  void MoveInto(Node& parent);

 private:
  struct Stretch {
    MeshData fine, coarse, distant;
  };

  Stretch& StretchAt(float station);

  std::map<std::pair<int, int>, MeshData> squares, undergrowth;
  std::map<int, Stretch> stretches;
};

}  // namespace content
