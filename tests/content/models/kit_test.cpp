/*
 * Tests the modelling kit by the meshes it yields: the volume of its solids, the bones that a
 * mirror image is bound to, and the shading of creases.
 */
#include <gtest/gtest.h>

#include "content/models/kit/solids.h"
#include "engine/animation/skeleton.h"

namespace content {
namespace {

// Negative for a solid that is inside out, and off for one with a hole.
float VolumeOf(const Shape& shape) {
  // Moved off the origin, since a closed solid keeps its volume wherever it is, while a hole makes
  // the sum depend on the place.
  const MeshData mesh = Shape(shape).Move({3, 2, 1}).ToMesh();
  const auto corner = [&mesh](std::size_t i) { return mesh.vertices[mesh.indices[i]].position; };
  float volume = 0;
  // Adds up the signed tetrahedra between the origin and each triangle.
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
    volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
  return volume;
}

TEST(Kit, SolidsAreClosedAndFaceOutwards) {
  const std::vector<std::pair<Shape, float>> cases = {
      {Box({1, 2, 3}), 6},
      {Box({2, 2, 2}, 0.1f), 7.885f},
      {Box({1, 1, 1}).Move({2, 0, 0}).MirrorX(), 2},
      {Ball(1, 48, 32), 4 * kPi / 3},
      {Lathe({{0, 3}, {1, 0}}, 48), kPi},
      {Torus(1, 0.25f, 48, 32), 2 * kPi * kPi / 16},
      {Rod({0, 2, 0}, {0, 0, 0}, 1, 48), 2 * kPi},
      {Rod({0, 0, 0}, {-2, 0, 0}, 1, 48), 2 * kPi},
      {Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2), 6},
  };
  // Round solids are made of flats and fall a little short: a circle of 48 sides has an area of
  // 3.133 instead of 3.142.
  for (const auto& [shape, volume] : cases) EXPECT_NEAR(VolumeOf(shape), volume, volume * 0.012f);
  EXPECT_EQ(Grid({1, 1}, 1).ToMesh().vertices[0].normal, kUp);
  EXPECT_EQ(Polygon(Star(1, 0.4f)).ToMesh().vertices[0].normal, kForward);
}

TEST(Kit, AMirrorImageFollowsTheBonesOfItsOwnSide) {
  Skeleton skeleton;
  skeleton.AddPair("ArmR", "", {1, 0, 0});
  const MeshData mesh = Ball(0.2f).Move({1, 0, 0}).Bone("ArmR").MirrorX().ToMesh(skeleton);
  for (const Vertex& vertex : mesh.vertices) {
    // A vertex is within 0.2 of its own bone, but at least 1.8 from the one on the other side.
    EXPECT_NEAR(mesh.bones[vertex.bones[0]].restPose[3].x, vertex.position.x, 0.21f);
  }
}

TEST(Kit, CreasesDarkenAndOpenGroundDoesNot) {
  // The box stands 0.1 from the vertex at x 1, within the reach of 0.5, and 2.1 from the one at x
  // -1.
  const MeshData mesh = (Grid({4, 4}, 0.25f) + BoxBetween({1.1f, 0, -2}, {2, 2, 2})).ShadeCreases(0.5f).ToMesh();
  for (const Vertex& vertex : mesh.vertices) {
    if (vertex.position == Vec3(-1, 0, 0)) {
      EXPECT_EQ(vertex.color.r, 1);
    }
    if (vertex.position == Vec3(1, 0, 0)) {
      EXPECT_LT(vertex.color.r, 0.9f);
    }
  }
}

}  // namespace
}  // namespace content
