/*
 * Exercises appending, bone joining and chunking on a sloping quad of four vertices and two
 * triangles, so expected counts and vertex offsets are multiples of those.
 */
#include "engine/render/mesh_data.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

MeshData Slope() {
  MeshData mesh;
  mesh.AddQuad({0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 0}, kWhite);
  return mesh;
}

TEST(MeshData, NormalsAgreeWithTheWindingAfterMirroringAndStretching) {
  MeshData mesh = Slope();
  // The -1 reverses the winding unless the triangles are turned round, and the 4 tilts normals
  // that are merely rotated.
  mesh.Append(mesh, Compose({3, 0, 0}, FromEuler({0, 30, 0}), {-1, 4, 1}));
  MeshData recomputed = mesh;
  recomputed.SmoothNormals();
  ASSERT_EQ(mesh.TriangleCount(), 4);
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    EXPECT_LT(Distance(mesh.vertices[i].normal, recomputed.vertices[i].normal), 1e-5f);
    EXPECT_GT(mesh.vertices[i].normal.y, 0);
  }
}

TEST(MeshData, AppendingJoinsBonesByName) {
  MeshData body = Slope(), glove = Slope();
  body.bones = {{"Hip"}, {"Hand"}};
  glove.bones = {{"Hand"}, {"Thumb"}};
  glove.vertices[0].bones = {0, 1};
  body.Append(glove);
  ASSERT_EQ(body.bones.size(), 3u);
  // Vertex 4 is glove's vertex 0, whose bones 0 and 1 must become 1 and 2.
  EXPECT_EQ(body.bones[body.vertices[4].bones[0]].name, "Hand");
  EXPECT_EQ(body.bones[body.vertices[4].bones[1]].name, "Thumb");
}

TEST(MeshData, ChunksKeepEveryTriangleAndTheirSharedCorners) {
  MeshData field;
  for (const float x : {-8.0f, 2.0f, 4.0f, 25.0f}) field.Append(Slope(), Compose({x, 0, 0}));
  // Cells of 10 separate -8, then 2 and 4 together, then 25.
  const auto chunks = SplitIntoChunks(field, 10);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[1].TriangleCount(), 4);
  EXPECT_EQ(chunks[1].vertices.size(), 8u);
  EXPECT_EQ(chunks[2].GetBounds().min.x, 25);
}

}  // namespace
}  // namespace engine
