/*
 * Builds the mountain backdrop from code: lighting, a wooded valley with a lake, two ranges of
 * peaks, clouds and a sun, along with single pines, rocks and tufts for the foreground. AddVista
 * takes the colours from a VistaMood and hangs each far part under the parent as a node of its
 * own. OnCircle places things by heading and distance around the origin, and kValleyFloor is the
 * water level that peaks, land and lake share. The generators start from constant seeds, so the
 * country doesn't change from one visit to the next. AddCanvasCamera adds the camera together with
 * a layout rule that corrects its field of view.
 */
#include "content/screens/frontend/vista.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/tween.h"
#include "engine/ui/layout.h"

namespace content {
namespace {

constexpr float kValleyFloor = -70;

// Heading 0 lies along +z, where the camera looks, and positive headings turn towards +x: 90
// degrees with a radius of 10 gives x = 10 and z = 0.
Vec3 OnCircle(float degrees, float radius, float height) {
  return {std::sin(Radians(degrees)) * radius, height, std::cos(Radians(degrees)) * radius};
}

// Ribs and gullies run from a leaning summit down to its foot.
Shape Peak(float radius, float height, Random& random) {
  constexpr int kSides = 10, kBands = 5;
  // The summit is shifted sideways by up to a quarter of the radius. Each ring gets its share by
  // height, so the foot stays centred.
  const Vec3 lean(random.Range(-0.25f, 0.25f) * radius, 0, 0);
  std::vector<Path> rings;
  for (int band = 0; band <= kBands; ++band) {
    // The exponent makes the flanks hollow: at 40% of the height, 53% of the radius is left. The
    // added 0.01 keeps the top ring from shrinking to a single point.
    const float up = static_cast<float>(band) / kBands, width = radius * std::pow(1 - up, 1.25f) + 0.01f;
    Path& ring = rings.emplace_back();
    for (int side = 0; side < kSides; ++side) {
      // Even sides stand out as ribs and odd ones fall back as gullies. kSides has to be even, or
      // two ribs would meet where the ring closes.
      const float rib = (side % 2 ? 0.78f : 1.1f) * random.Range(0.85f, 1.15f);
      // Zero for the first and the last ring, so the foot stays level and the summit keeps its
      // height. Rings lie 20% of the height apart and move by 7% at most, so they can't cross.
      const float jitter = band % kBands ? random.Range(-0.07f, 0.07f) : 0;
      ring.push_back(
          OnCircle((side + random.Range(-0.25f, 0.25f)) * 360 / kSides, width * rib, (up + jitter) * height) +
          lean * up);
    }
  }
  return Loft(rings, Ends::Open);
}

Shape Ranges(const VistaMood& mood) {
  struct Range {
    float distance, low, high, step, width;
  };
  static constexpr Range kRanges[] = {{820, 150, 270, 11, 0.95f}, {560, 85, 150, 15, 1.0f}};
  Random random(11);
  Shape all;
  for (const Range& range : kRanges) {
    // The peaks fill only the headings from -100 to 100 degrees, the side that the cameras look
    // at. Steps vary by a quarter, from 8.25 to 13.75 degrees in the far range.
    for (float heading = -100; heading < 100; heading += range.step * random.Range(0.75f, 1.25f)) {
      const float height = random.Range(range.low, range.high);
      Shape peak = Peak(height * range.width, height, random).Paint(mood.rock);
      // The limit is drawn anew for each facet, which makes the snow line ragged: for a height of
      // 200 it lies between 85 and 135. Even the lowest peak, 85 high, has its snow above 56,
      // clear of the forest, which ends at 40. Heights count from the peak's foot, so painting
      // comes before the move.
      peak.Paint(mood.snow, [&](const Facet& f) { return f.center.y > height * random.Range(0.25f, 0.5f) + 35; });
      peak.Paint(mood.forest, [&](const Facet& f) { return f.center.y < random.Range(10.0f, 40.0f); });
      all += peak.Move(OnCircle(heading, range.distance * random.Range(0.9f, 1.1f), kValleyFloor));
    }
  }
  return all.Mottle(0.05f);
}

float ValleyHeight(Vec3 at) {
  const float rolling =
      std::sin(at.x * 0.021f + 1) * std::cos(at.z * 0.026f) + 0.5f * std::sin(at.x * 0.047f + at.z * 0.03f);
  // The distance to the lake's winding middle line, measured along z.
  const float fromLake = std::abs(at.z - 340 - 50 * std::sin(at.x * 0.008f));
  // The rolling part lies between -1.5 and 1.5, so it adds up to 12 units either way. Within 40
  // units of the middle line the ground is thus 21 below to 3 above the water; beyond 170 the full
  // 24 are added and it is 3 to 27 above, which is always dry.
  return kValleyFloor - 9 + rolling * 8 + 24 * SmoothStep(40, 170, fromLake);
}

Shape Valley(const VistaMood& mood) {
  Shape land = Grid({1500, 700}, 36).Move({0, 0, 300}).Roughen(9);
  // Warp replaces y, so only the sideways part of the roughening remains. It breaks up the grid's
  // straight lines.
  land.Warp([](Vec3 p) { return Vec3(p.x, ValleyHeight(p), p.z); }).Paint(mood.forest.Shaded(1.35f)).Mottle(0.08f);
  Random random(5);
  for (int i = 0; i < 520; ++i) {
    Vec3 foot = OnCircle(random.Range(-80.0f, 80.0f), random.Range(130.0f, 500.0f), 0);
    // Uses the same height function as the land. The extra unit sinks the tree, because the land's
    // flat facets don't follow the curve exactly.
    foot.y = ValleyHeight(foot) - 1;
    const float height = random.Range(11.0f, 20.0f);
    // Trees that would stand in the lake are left out, so 520 is the number of tries and not of
    // trees.
    if (foot.y < kValleyFloor) continue;
    land += Lathe({{height * 0.3f, 0}, {0, height}}, 4, Ends::Open)
                .Paint(mood.forest.Shaded(random.Range(0.7f, 1.1f)))
                .Move(foot);
  }
  // The water is one flat sheet under the whole valley. It shows only where the land dips below
  // it, so the shore follows from ValleyHeight.
  return land + Grid({2000, 900}, 150).Move({0, kValleyFloor, 350}).Paint(Tint(mood.lake).Glowing(0.8f));
}

Shape Clouds(const VistaMood& mood) {
  Random random(3);
  Shape all;
  // The clouds go all the way round, unlike the peaks, because AddVista turns them and a gap would
  // drift into view.
  for (float heading = 0; heading < 360; heading += random.Range(12.0f, 24.0f)) {
    const float size = random.Range(22.0f, 40.0f);
    Shape cloud;
    for (int puff = -2; puff <= 2; ++puff) {
      // Puffs shrink away from the middle one: the outermost have a factor of 1 - 0.48 = 0.52.
      const float radius = size * random.Range(0.8f, 1.1f) * (1 - 0.24f * std::abs(puff));
      cloud += Ellipsoid({radius * 1.5f, radius * 0.7f, radius}, 7, 4).Move({puff * size * 1.05f, radius * 0.3f, 0});
    }
    // Lifts whatever is below zero up to it, which gives the cloud a flat base.
    cloud.Warp([](Vec3 p) { return Vec3(p.x, std::max(p.y, 0.0f), p.z); });
    // First out to 1050 units, then round the origin. The other way about, the clouds would pile
    // up in one direction.
    all += cloud.Move({0, random.Range(150.0f, 430.0f), 1050}).Turn({0, heading, 0});
  }
  return all.Paint(Tint(mood.cloud).Glowing(0.72f));
}

void AddSun(Node& parent, Color color) {
  Node& sun = parent.AddChild("Sun", OnCircle(-34, 1400, 235));
  sun.LookAt(Vec3(0));
  // Two wide, faint discs make the glow around the opaque one. In each pair x is the radius and y
  // the opacity.
  for (const Vec2& radiusAndAlpha : {Vec2(250, 0.1f), Vec2(170, 0.18f), Vec2(105, 1)}) {
    // Fog is off, since the sun is 1400 units away and the moods' fog ends at 1000 or 1100.
    const Material glow{
        .color = color.WithAlpha(radiusAndAlpha.y), .blend = Blend::Transparent, .unlit = true, .fog = 0};
    sun.AddChild("Disc").Add<MeshRenderer>(Polygon(Oval(Vec2(radiusAndAlpha.x), 40)).ToMesh(), glow).castsShadow =
        false;
  }
}

// Fits the camera's field of view to the window each time the layout is arranged. It needs a
// Camera on the same node.
class CanvasLens : public LayoutRule {
 public:
  explicit CanvasLens(float degrees) : degrees(degrees) {}

  void Arrange() override {
    const float stretch = VisibleCanvasSize().y / kCanvasSize.y;
    // The picture's height grows with the tangent of half the angle, so the tangent is stretched
    // and not the angle. With 30 degrees and a canvas twice as high, the result is 56.4 degrees
    // and not 60.
    GetNode().Get<Camera>()->fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(degrees / 2)) * stretch));
  }

 private:
  float degrees;
};

}  // namespace

// The colours after the lighting go by position, in the order of VistaMood's fields: rock, snow,
// forest, lake, cloud, sun, grass, dirt, leaves. Two that change places still compile.
const VistaMood kSunset{{.sunDirection{0.55f, 0.5f, -0.6f},
                         .litTone{1.12f, 0.98f, 0.84f},
                         .shadowTone{0.58f, 0.54f, 0.82f},
                         .rimTone{1.0f, 0.85f, 0.6f, 0.35f},
                         .zenith = Rgb(0x4A48B8),
                         .horizon = Rgb(0xFFB47C),
                         .fogStart = 60,
                         .fogEnd = 1000},
                        Rgb(0x7466B4),
                        Rgb(0xFFEDE6),
                        Rgb(0x2B6470),
                        Rgb(0xFFD9A0),
                        Rgb(0xFFC4B4),
                        Rgb(0xFFF2C0),
                        Rgb(0x7DB648),
                        Rgb(0xD29A62),
                        Rgb(0x2C7F5E)};
// Lighting fields that are not named here, such as the horizon and the tones, take the defaults of
// Lighting.
const VistaMood kMorning{{.sunDirection{-0.45f, 0.65f, -0.6f}, .zenith = Rgb(0x2478E0), .fogStart = 60, .fogEnd = 1100},
                         Rgb(0x6A82B4),
                         kWhite,
                         Rgb(0x2F7D5A),
                         Rgb(0x58C8F0),
                         kWhite,
                         Rgb(0xFFFBE6),
                         Rgb(0x7CC24A),
                         Rgb(0xCF9C66),
                         Rgb(0x2E8B57)};
const VistaMood kAutumn{{.sunDirection{0.5f, 0.6f, -0.55f},
                         .zenith = Rgb(0x1F9CC0),
                         .horizon = Rgb(0xFFEBC0),
                         .fogStart = 60,
                         .fogEnd = 1000},
                        Rgb(0x9A7C90),
                        Rgb(0xFFF8EE),
                        Rgb(0xB8642C),
                        Rgb(0x6FD4DC),
                        Rgb(0xFFF8E8),
                        Rgb(0xFFFBE6),
                        Rgb(0xC9B044),
                        Rgb(0xB87A50),
                        Rgb(0xE8702A)};

void AddVista(Node& parent, const VistaMood& mood) {
  // The fog share gets smaller for farther parts. The clouds, at 1050 units, lie past the end of
  // the fog in two of the moods and would vanish in it at full strength.
  const auto addFar = [&parent](const char* name, const Shape& shape, float fog) -> Node& {
    Node& node = parent.AddChild(name);
    node.Add<MeshRenderer>(shape.ToMesh(), Material{.rim = 0, .fog = fog}).castsShadow = false;
    return node;
  };
  parent.Add<Atmosphere>(mood.lighting);
  addFar("Valley", Valley(mood), 0.8f);
  addFar("Ranges", Ranges(mood), 0.6f);
  Node& clouds = addFar("Clouds", Clouds(mood), 0.15f);
  // One turn takes 900 s, or 0.4 degrees a second. It ends at -360 degrees, which looks like 0, so
  // the restart can't be seen.
  StartTween(clouds, 900, [&clouds](float turn) { clouds.SetLocalEuler({0, -360 * turn, 0}); }).Loop(Looping::Restart);
  AddSun(parent, mood.sun);
}

Shape VistaPine(float height, Color leaves, int seed) {
  // The tree is modelled about 1 unit high and scaled at the end. The trunk starts at -0.1, so
  // that its foot stays buried on uneven ground.
  Shape pine = Lathe({{0.045f, -0.1f}, {0.03f, 0.3f}}, 5, Ends::Open).Paint(Rgb(0x6B4630));
  for (int tier = 0; tier < 4; ++tier) {
    const Color color = leaves.Shaded(0.8f + 0.13f * tier);
    // Higher tiers are narrower, shorter and lighter. The last starts at 0.17 + 0.57 = 0.74 and is
    // 0.27 high, which brings the top to about 1. The turn depends on tier and seed, so the edges
    // don't line up.
    pine += Cone(0.27f - 0.055f * tier, 0.36f - 0.03f * tier, 6)
                .Paint(color)
                .Turn({0, 31.0f * (tier + seed), 0})
                .Move({0, 0.17f + 0.19f * tier, 0});
  }
  // Roughened before scaling, so that the unevenness grows with the tree.
  return pine.Roughen(0.015f, seed).Scale(height);
}

Shape VistaRock(float size, Color color, int seed) {
  // Shaped at unit size and scaled afterwards, so small and large rocks are equally rough. The
  // seed changes the surface as well as the direction.
  return Ellipsoid({1, 0.7f, 0.85f}, 6, 3)
      .Roughen(0.22f, seed)
      .Turn({0, seed * 47.0f, 0})
      .Scale(size)
      .Paint(color)
      .Mottle(0.07f, seed);
}

Shape VistaTuft(Color grass, int seed) {
  static constexpr Color kBlooms[] = {kWhite, Rgb(0xFFD83A), Rgb(0xFF7FB0)};
  Shape tuft = Lathe({{0.04f, 0}, {0, 0.3f}}, 3, Ends::Open).Turn({22, 0, 0}).Around(3).Paint(grass.Shaded(1.12f));
  // Every third seed has a flower, and the next third of the seed picks its colour: 0 takes the
  // first, 3 the second, 6 the third and 9 the first again. Seeds must not be negative, or the
  // index could be too.
  if (seed % 3 == 0) tuft += Ball(0.055f, 4, 2).Move({0.03f, 0.3f, 0}).Paint(Tint(kBlooms[seed / 3 % 3]).Glowing(0.5f));
  return tuft.Turn({0, seed * 53.0f, 0});
}

Camera& AddCanvasCamera(Node& parent, Vec3 position, Vec3 target, float degrees) {
  Node& node = parent.AddChild("Camera", position);
  node.SetLocalRotation(LookRotation(target - position));
  Camera& camera = node.Add<Camera>();
  camera.nearClip = 0.3f;
  // A starting value, which CanvasLens replaces when the layout is arranged. The lens comes after
  // the camera because it looks for one on its node.
  camera.fieldOfView = degrees;
  node.Add<CanvasLens>(degrees);
  return camera;
}

}  // namespace content
