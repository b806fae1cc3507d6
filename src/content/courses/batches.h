// Gathers a course's triangles into few meshes that can be culled: squares of land, and stretches of trailside that
// each have a fine version and a coarse one for the distance.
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
  MeshData& Fine(float station) { return StretchAt(station).fine; }
  MeshData& Coarse(float station) { return StretchAt(station).coarse; }

  // Hands all meshes over to renderers below `parent`.
  void MoveInto(Node& parent);

 private:
  struct Stretch {
    MeshData fine, coarse;
  };

  Stretch& StretchAt(float station);

  std::map<std::pair<int, int>, MeshData> squares;
  std::map<int, Stretch> stretches;
};

}  // namespace content
