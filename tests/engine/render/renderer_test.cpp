/*
 * Renders small scenes into an offscreen window and compares single pixels or draw counts with
 * what the scene should give. Show places a mesh on a new node, and SeenAt projects a world point
 * through the fixture's camera and reads that pixel from a fresh screenshot. Because a screenshot
 * draws the scene, changes to nodes and materials show up without a step of the run, and the
 * renderer's stats afterwards describe that drawing. Destroying a node is different: it takes
 * effect in the next step.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/platform/window.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/debug_lines.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr int kWidth = 160, kHeight = 120;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// A square that faces a camera looking along z.
MeshData Card(Color color, float half = 0.5f) {
  MeshData mesh;
  mesh.AddQuad({-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}, color);
  return mesh;
}

class RendererTest : public testing::Test {
 protected:
  RendererTest() {
    camera.backdrop = Backdrop::Color;
    camera.backColor = kBlack;
  }

  // Unlit is the default so that a pixel has exactly the mesh's colour and can be compared with
  // EXPECT_EQ. Tests of light or fog pass their own material.
  MeshRenderer& Show(Vec3 position, MeshData mesh, Material material = {.unlit = true}) {
    Node& node = CreateNode("Card");
    node.SetPosition(position);
    return node.Add<MeshRenderer>(std::move(mesh), material);
  }
  Color SeenAt(Vec3 point) {
    const Vec3 pixel = camera.WorldToScreen(point);
    return renderer.Screenshot().At(pixel.x, pixel.y);
  }

  // Members are built from top to bottom, so the window and the run exist before the renderer and
  // the camera are obtained without naming either.
  Window window{{.width = kWidth, .height = kHeight, .offscreen = true}};
  engine::Run run{{.screenSize = {kWidth, kHeight}}};
  Renderer& renderer = RunWide<Renderer>();
  Camera& camera = CreateNode("Camera").Add<Camera>();
};

TEST_F(RendererTest, DrawsThingsWhereTheCameraSaysTheyAreAtEveryQuality) {
  camera.viewport = {{0.4f, 0.3f}, {1, 1}};
  camera.GetNode().SetEuler({5, 10, 0});
  Show({3, 1, 10}, Card(kRed));
  // The green card spans x 1.8 to 4.8 and y -0.4 to 2.6, behind the red one. So x 4.3 is green
  // beside the red card, and y -1.5 lies below both.
  Show({3.3f, 1.1f, 11}, Card(kGreen, 1.5f));
  for (const float orthographicSize : {0.0f, 4.0f}) {
    camera.orthographicSize = orthographicSize;
    for (renderer.quality = 0; renderer.quality <= Renderer::kBestQuality; ++renderer.quality) {
      EXPECT_EQ(SeenAt({3, 1, 10}), kRed);
      EXPECT_EQ(SeenAt({4.3f, 1, 11}), kGreen);
      EXPECT_EQ(SeenAt({3, -1.5f, 10}), kBlack);
    }
    // Projecting a point and casting a ray back through its pixel must return to the point, which
    // ties picking to drawing.
    const Ray ray = camera.ScreenRay(camera.WorldToScreen({3, 1, 10}));
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, {3, 1, 10})), {3, 1, 10}), 1e-3f);
  }
}

TEST_F(RendererTest, SkipsWhatCannotBeSeen) {
  CreateNode("Air").Add<Atmosphere>(Lighting{.fogEnd = 100});
  camera.layerMask = ~(1u << 5);
  // Each card has one reason of its own to be left out: behind the camera, beyond the fog's end at
  // 100, on the masked layer 5, inactive, past its own maxDistance, or destroyed. A draw count
  // above zero means that one of these checks failed.
  Show({0, 0, -5}, Card(kRed));
  Show({0, 0, 300}, Card(kRed));
  Show({0, 0, 5}, Card(kRed)).GetNode().layer = 5;
  Show({0, 0, 5}, Card(kRed)).GetNode().SetActive(false);
  Show({0, 0, 50}, Card(kRed)).maxDistance = 20;
  Show({0, 0, 5}, Card(kRed)).GetNode().Destroy();
  run.Step();
  renderer.Draw();
  EXPECT_EQ(renderer.stats.draws, 0);

  // At the same distance as a card skipped above, a material that takes half the fog is not fully
  // hidden and must be drawn.
  Show({0, 0, 300}, Card(kRed), {.fog = 0.5f});
  renderer.Draw();
  EXPECT_EQ(renderer.stats.draws, 1);
  EXPECT_EQ(renderer.stats.triangles, 2);
}

TEST_F(RendererTest, FullFogMatchesTheSkyBehindIt) {
  camera.backdrop = Backdrop::Sky;
  renderer.quality = 0;
  CreateNode("Air").Add<Atmosphere>(Lighting{.fogEnd = 100});
  // The point is about 99 units away, just short of the fog's end at 100, so the card is still
  // drawn but almost wholly fogged. Its black would stand out against the sky if the fog had
  // another colour.
  const Vec3 point(0, 15, 98);
  const Color sky = SeenAt(point);
  Show(point, Card(kBlack, 2));
  EXPECT_NEAR(SeenAt(point).r, sky.r, 0.03f);
  // The sky and the card count as one draw each, which proves that the card was not simply
  // skipped.
  EXPECT_EQ(renderer.stats.draws, 2);
}

TEST_F(RendererTest, BacksAreHiddenButMirroredFrontsAreNot) {
  Node& card = Show({0, 0, 5}, Card(kRed)).GetNode();
  // A negative scale reverses the winding on screen, so culling has to allow for it or this front
  // would vanish.
  card.SetLocalScale({-1, 1, 1});
  EXPECT_EQ(SeenAt({0, 0, 5}), kRed);
  card.SetEuler({0, 180, 0});
  EXPECT_EQ(SeenAt({0, 0, 5}), kBlack);
}

TEST_F(RendererTest, BlendsFromBackToFront) {
  // The cards are created nearest first, the reverse of the order they need. Blue plus additive
  // green is (0, 1, 1), and half red over that is 0.5 in each channel. Blending in order of
  // creation would leave green at 1.
  Show({0, 0, 4}, Card(kRed.WithAlpha(0.5f)), {.blend = Blend::Transparent, .unlit = true});
  Show({0, 0, 5}, Card(kGreen), {.blend = Blend::Additive, .unlit = true});
  Show({0, 0, 6}, Card(kBlue));
  const Color seen = SeenAt({0, 0, 5});
  for (const float channel : {seen.r, seen.g, seen.b}) EXPECT_NEAR(channel, 0.5f, 0.01f);
}

// One mesh, drawn in parts: a solid left out of the rest and faded shows its nearest face over what is behind it, and
// neither its far face nor a hole.
TEST_F(RendererTest, PartsOfAMeshAreDrawnAloneAndAFadedSolidShowsOnlyItsNearestFace) {
  Show({0, 0, 10}, Card(kWhite, 4));
  MeshData scenery = Card(kGreen);
  scenery.Transform(Compose({1, 0, 0}));
  const auto first = static_cast<std::uint32_t>(scenery.indices.size());
  for (const auto& [color, z] : {std::pair(kRed, 0.0f), std::pair(kBlue, 0.5f)}) {
    MeshData face = Card(color);
    face.Transform(Compose({-1, 0, z}));
    scenery.Append(face);
  }
  // The green card fills indices 0 to 5, so the solid starts at 6 and has 12 indices for its two
  // faces.
  const IndexRange solid{first, static_cast<std::uint32_t>(scenery.indices.size()) - first};
  MeshRenderer& rest = Show({0, 0, 5}, scenery);
  rest.drawnRanges = {{0, first}};
  MeshRenderer& faded =
      Show({0, 0, 5}, MeshData{},
           {.color = kWhite.WithAlpha(0.5f), .blend = Blend::Transparent, .unlit = true, .nearestOnly = true});
  faded.SetMesh(rest.GetMesh());
  faded.drawnRanges = {solid};

  EXPECT_EQ(SeenAt({1, 0, 5}), kGreen);
  // Half red over white is (1, 0.5, 0.5). If the blue face were blended in first, the result would
  // be (0.75, 0.25, 0.5).
  const Color seen = SeenAt({-1, 0, 5});
  EXPECT_NEAR(seen.r, 1, 0.01f);
  EXPECT_NEAR(seen.g, 0.5f, 0.01f);
  EXPECT_NEAR(seen.b, 0.5f, 0.01f);
  rest.drawnRanges.clear();
  faded.SetEnabled(false);
  EXPECT_EQ(SeenAt({-1, 0, 5}), kRed);
}

TEST_F(RendererTest, SkinnedPartsFollowTheirBonesInOneDrawAndKeepTheirColours) {
  Node& model = CreateNode("Model");
  model.SetPosition({0, 0, 8});
  Node& hand = model.AddChild("Hand", {-2, 0, 0});
  model.AddChild("Foot", {2, 0, 0});
  const auto addPart = [&](const char* bone, Color color) -> SkinnedMeshRenderer& {
    MeshData mesh = Card(kWhite);
    mesh.Transform(Compose({0, 5, 0}));
    // The mesh is moved up by 5 and the bone is given the same pose, so the two cancel and the
    // card is centred on its bone wherever that goes.
    mesh.UseBone(bone, Compose({0, 5, 0}));
    auto& part = model.AddChild("Part").Add<SkinnedMeshRenderer>(ShareMesh(mesh), Material{.unlit = true});
    part.material.palette[0] = color;
    part.BindTo(model);
    return part;
  };
  SkinnedMeshRenderer& glove = addPart("Hand", kRed);
  SkinnedMeshRenderer& shoe = addPart("Foot", kGreen);
  EXPECT_EQ(SeenAt({2, 0, 8}), kGreen);
  hand.SetLocalPosition({-2, 2, 0});
  EXPECT_EQ(SeenAt({-2, 2, 8}), kRed);
  // Both parts share a single draw, yet each keeps its own palette, as the change to shoe's colour
  // alone shows next.
  EXPECT_EQ(renderer.stats.draws, 1);

  shoe.material.palette[0] = kBlue;
  EXPECT_EQ(SeenAt({2, 0, 8}), kBlue);
  glove.GetNode().Destroy();
  run.Step();
  EXPECT_EQ(SeenAt({-2, 2, 8}), kBlack);
}

TEST_F(RendererTest, ATargetTextureShowsItsCamerasViewUpright) {
  Camera& side = CreateNode("Side").Add<Camera>();
  side.GetNode().SetPosition({100, 0, 0});
  side.backdrop = Backdrop::Color;
  side.backColor = kBlue;
  side.orthographicSize = 1;
  side.target = std::make_shared<Texture>(32, 32);
  // Side sees x 99 to 101 and y -1 to 1, so this card fills the upper left quarter of its picture.
  // A flipped texture would swap red and blue below.
  Show({99.5f, 0.5f, 5}, Card(kRed));
  Show({0, 0, 5}, Card(kWhite, 1), {.unlit = true, .texture = side.target});
  EXPECT_EQ(SeenAt({-0.5f, 0.5f, 5}), kRed);
  EXPECT_EQ(SeenAt({-0.5f, -0.5f, 5}), kBlue);

  side.backColor = kClear;
  const Image photograph = renderer.Photograph(side, 16, 16);
  // Row 0 is the top of an image: (4, 4) falls in the red quarter and (4, 12) in the clear one
  // beneath it.
  EXPECT_EQ(photograph.At(4, 4), kRed);
  EXPECT_EQ(photograph.At(4, 12).a, 0);
}

TEST_F(RendererTest, ShadowsDarkenTheGround) {
  camera.GetNode().SetLocalPose({0, 10, 0}, FromEuler({90, 0, 0}));
  CreateNode("Air").Add<Atmosphere>(Lighting{.sunDirection = Vec3(1, 1, 0)});
  Show({0, 0, 0}, Card(kWhite, 9), {}).GetNode().SetEuler({90, 0, 0});
  // With the sun towards (1, 1, 0), the shadow of a card at (2, 2, 2) falls on (0, 0, 2). The blob
  // lies at the origin, so the two kinds of shadow are sampled apart.
  Show({2, 2, 2}, Card(kWhite), {}).GetNode().SetEuler({90, 0, 0});
  CreateNode("Walker").Add<BlobShadow>();
  const float lit = SeenAt({-2, 0, -2}).r;
  EXPECT_LT(SeenAt({0, 0, 0}).r, lit - 0.2f);
  EXPECT_NEAR(SeenAt({0, 0, 2}).r, lit, 0.02f);
  renderer.quality = Renderer::kBestQuality;
  // At the best quality the card casts its own shadow, which the starting quality left out.
  EXPECT_LT(SeenAt({0, 0, 2}).r, lit - 0.2f);
  EXPECT_NEAR(SeenAt({-2, 0, -2}).r, lit, 0.02f);
}

TEST_F(RendererTest, ABlobShadowLiesOnTheSlopeBelowAFlyingNode) {
  camera.GetNode().SetLocalPose({0, 2, -8}, FromEuler({14, 0, 0}));
  MeshData slope;
  slope.AddQuad({-5, -2.5f, -5}, {-5, 2.5f, 5}, {5, 2.5f, 5}, {5, -2.5f, -5}, kWhite);
  std::vector<Vec3> corners;
  for (const Vertex& vertex : slope.vertices) corners.push_back(vertex.position);
  // The collider uses the same corners and indices as the picture, so the ground the shadow finds
  // is the ground that is seen.
  Show({0, 0, 0}, slope).GetNode().Add<MeshCollider>(corners, slope.indices);
  BlobShadow& shadow = CreateNode("Flyer").Add<BlobShadow>(Vec2(3));
  shadow.GetNode().SetPosition({0, 2, 0});
  shadow.groundLayers = ~0u;
  // The slope is the plane y = z / 2, so both samples lie on it, one downhill and one uphill of
  // the flyer.
  for (const float z : {-0.8f, 0.8f}) EXPECT_LT(SeenAt({0, z / 2, z}).r, 0.8f) << z;
  EXPECT_EQ(SeenAt({0, 1.5f, 3}), kWhite);
}

TEST_F(RendererTest, ParticlesOfSeveralSystemsShareOneDraw) {
  const auto effects = ParseEffects(ParseDataLines("test.fx", "emitter e shape dot burst 1 size 1\neffect fx use e"));
  for (const float x : {-1.0f, 1.0f}) {
    Node& node = CreateNode("Effect");
    node.SetPosition({x, 0, 6});
    // The tint is set per system, so sharing one draw must not mix the two colours.
    node.Add<ParticleSystem>(std::make_shared<Effect>(effects[0])).tint = x < 0 ? kRed : kGreen;
  }
  run.Step(2);
  EXPECT_EQ(SeenAt({-1, 0, 6}), kRed);
  EXPECT_EQ(SeenAt({1, 0, 6}), kGreen);
  EXPECT_EQ(renderer.stats.draws, 1);
}

TEST_F(RendererTest, DebugLinesShowOnlyWhenSwitchedOn) {
  auto& lines = RunWide<DebugLines>();
  // The lines are collected while drawing, so no step is needed after switching them on.
  lines.onCollect.Connect(run, [](DebugLines& to) { to.Add({-1, -0.02f, 5}, {1, -0.02f, 5}, kGreen); });
  EXPECT_EQ(SeenAt({0, -0.02f, 5}), kBlack);
  lines.enabled = true;
  EXPECT_EQ(SeenAt({0, -0.02f, 5}), kGreen);
}

}  // namespace
}  // namespace engine
