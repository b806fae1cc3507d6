// Ground to ride on, and walls to ride into.
#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace engine {

// A grid of `cells` squares each way, around the origin.
inline Node& AddTerrain(int cells, float cellSize, const std::function<float(float x, float z)>& height) {
  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;
  const auto side = static_cast<std::uint32_t>(cells + 1);
  for (std::uint32_t row = 0; row < side; ++row) {
    for (std::uint32_t column = 0; column < side; ++column) {
      const float x = (column - cells / 2.0f) * cellSize, z = (row - cells / 2.0f) * cellSize;
      positions.emplace_back(x, height(x, z), z);
      const std::uint32_t i = row * side + column;
      if (row > 0 && column > 0) indices.insert(indices.end(), {i, i - side, i - 1, i - 1, i - side, i - side - 1});
    }
  }
  Node& terrain = CreateNode("Terrain");
  terrain.Add<MeshCollider>(std::move(positions), std::move(indices));
  return terrain;
}

inline Node& AddFlatGround() {
  return AddTerrain(40, 50, [](float, float) { return 0.0f; });
}

// A paper-thin wall along z, in pieces of two metres.
inline Node& AddWall(float x, float length = 400) {
  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;
  for (float z = -length / 2; z <= length / 2; z += 2) {
    const auto i = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), {{x, -1, z}, {x, 4, z}});
    if (i > 0) indices.insert(indices.end(), {i - 2, i - 1, i, i, i - 1, i + 1});
  }
  Node& wall = CreateNode("Wall");
  wall.Add<MeshCollider>(std::move(positions), std::move(indices));
  return wall;
}

}  // namespace engine
