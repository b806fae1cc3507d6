/*
 * Paints a backdrop once, as meshes around the origin with their light and haze baked into the
 * vertex colours, and then keeps it centred on the camera. The painter sorts what it makes into
 * sectors by heading, with the aurora in a mesh of its own because it needs another material. All
 * chance comes from one seeded generator, so the order of painting is part of the result: one more
 * draw changes everything painted after it.
 */
#include "content/courses/horizon.h"

#include <utility>

#include "content/courses/noise.h"
#include "content/courses/props/props.h"
#include "content/courses/trail.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace content {
namespace {

// All of it lies beyond the fog and within a camera's reach.
constexpr float kFarPropDistance = 1150, kNearestRidge = 1100, kRidgeGap = 190, kCloudDistance = 1680,
                kSkyDistance = 1880;
// Eight sectors of 45 degrees hold 21 columns each. Keep the columns a multiple of the sectors, so
// that no column straddles two.
constexpr int kSectors = 8, kColumns = 168;
// Ridges rise out of the haze at this many degrees below the horizon.
constexpr float kHazeLevel = -7;

// Heading and height are in degrees, heading 0 along +z and 90 along +x. The distance is measured
// on the ground plan, so a point at height -7 and distance 1150 lies about 141 below the camera.
Vec3 InSky(float heading, float height, float distance) {
  return {std::sin(Radians(heading)) * distance, std::tan(Radians(height)) * distance,
          std::cos(Radians(heading)) * distance};
}

// From 0 in a pass to 1 on a summit.
float Profile(Skyline shape, int column, float seed) {
  // Noise is sampled around a circle, not along a line, so that the last column meets the first
  // without a step.
  const Vec2 around = Flat(InSky(360.0f * column / kColumns, 0, 1));
  const float broad = SmoothNoise(around * 5.0f + seed), jag = CellNoise(column % kColumns, static_cast<int>(seed));
  switch (shape) {
    case Skyline::Peaks:
      // The absolute value folds the noise at zero, which turns its smooth crossings into sharp
      // crests.
      return 0.85f - 1.1f * std::abs(SmoothNoise(around * 6.5f - seed)) + 0.25f * broad + 0.09f * jag;
    case Skyline::Hills: return 0.6f + 0.4f * broad + 0.12f * SmoothNoise(around * 13.0f);
    case Skyline::Mesas:
      // The narrow step from 0 to 0.14 makes steep walls between a low floor and a nearly flat
      // top.
      return 0.15f + 0.1f * broad + (0.7f + 0.1f * broad) * SmoothStep(0, 0.14f, SmoothNoise(around * 9.0f + seed));
    // The noise that is drawn per column outweighs the broad one, so neighbours differ abruptly,
    // like buildings.
    case Skyline::Towers: return 0.15f + 0.85f * SmoothStep(-0.4f, 0.7f, 0.8f * jag + 0.3f * broad);
  }
  return 0;
}

// Keeps its node at the main camera.
class Horizon : public Component {
 public:
  void OnLateUpdate() override {
    // Only the position is followed. Turning the camera still sweeps across the backdrop.
    if (const Camera* camera = Camera::Main()) GetNode().SetPosition(camera->GetNode().Position());
  }
};

class SkyPainter {
 public:
  SkyPainter(const Look& look, int seed) : look(look), random(seed) {}

  std::array<MeshData, kSectors> sectors;
  MeshData curtains;

  void Paint() {
    // Later ridges stand farther out: 1100, 1290, 1480 and so on.
    for (std::size_t i = 0; i < look.ridges.size(); ++i) AddRidge(look.ridges[i], kNearestRidge + i * kRidgeGap);
    // One cloud in each equal slice of the circle: of 4 clouds, the second lies between 90 and 180
    // degrees.
    for (int i = 0; i < look.clouds; ++i) AddCloud((i + random.Value()) * 360 / look.clouds);
    for (int i = 0; i < look.stars; ++i) {
      // The product of two random values leans towards 0, so stars gather near the horizon. A disc
      // is heading, height and radius, all in degrees.
      AddDisc({random.Range(0.f, 360.f), 2 + 40 * random.Value() * random.Value(), random.Range(0.07f, 0.15f)}, kChalk,
              3);
    }
    if (look.disc.z > 0) AddDisc(look.disc, look.discColor, 28);
    for (const FarProp& prop : look.farProps) AddFarProp(prop);
    if (look.aurora.a > 0) AddAurora();
  }

 private:
  // Haze runs from 0, the ridge's own colour, to 1, the colour of the horizon.
  struct Corner {
    Vec3 position;
    float haze, profile;
  };

  MeshData& SectorAt(float heading) {
    // Repeat brings -10 to 350, which falls in sector 7. The remainder guards against a heading
    // that rounds up to the full circle.
    return sectors[static_cast<int>(Repeat(heading, 360) * kSectors / 360) % kSectors];
  }

  void AddRidge(const Ridge& ridge, float distance) {
    constexpr float kLowestPass = -2.5f;
    const float seed = random.Range(0.f, 500.f);
    // Summit line, snow line, shoulder and foot.
    const auto corner = [&](int column, int level) -> Corner {
      // Summits run from the lowest pass at profile 0 to the ridge's height at 1. A ridge of
      // height 10 has its top at 3.75 degrees where the profile is 0.5.
      const float profile = Profile(ridge.shape, column, seed), top = Mix(kLowestPass, ridge.height, profile);
      // Depends only on column, level and seed, so that neighbouring quads work out the same
      // corner and leave no cracks. The remainder joins column 168 to column 0.
      const float jitter = CellNoise(column % kColumns, level + static_cast<int>(seed));
      // Snow reaches further down on higher summits. At height 10, profile 1 and no jitter, the
      // snow line is at 10 - 0.3 - 4.5 = 5.2; up to profile 0.4 it stays just 0.3 below the top.
      const float heights[] = {
          top, top - 0.3f - std::max(profile - 0.4f, 0.0f) * (top - kLowestPass) * (0.6f + 0.25f * jitter),
          Mix(top, kHazeLevel, 0.62f + 0.1f * jitter), kHazeLevel - 2};
      const float haze[] = {0, 0.08f, 0.42f, 1};
      const float heading = 360.0f * (column + (level == 1 || level == 2 ? 0.4f * jitter : 0)) / kColumns;
      return {InSky(heading, heights[level], distance), haze[level], profile};
    };
    for (int column = 0; column < kColumns; ++column) {
      MeshData& mesh = SectorAt(360.0f * column / kColumns);
      const float climb = Profile(ridge.shape, column + 1, seed) - Profile(ridge.shape, column, seed);
      for (int level = 0; level < 3; ++level) {
        const Corner quad[] = {corner(column, level + 1), corner(column, level), corner(column + 1, level),
                               corner(column + 1, level + 1)};
        for (int half = 0; half < 2; ++half) {
          // Only the top band takes the cap colour, and only where its two summit corners average
          // above half the profile.
          const bool isCapped = level == 0 && quad[1].profile + quad[2].profile > 1;
          // The climb to the next column stands in for a light from the side: a rise of 0.1
          // cancels the base shadow of 0.4, a fall of 0.1 doubles it. Lower bands are shadowed
          // less.
          const float shadow =
              Clamp01(0.4f - 4 * climb + 0.25f * CellNoise(column, 2 * level + half)) * (0.4f - 0.15f * level);
          const Color face = (isCapped ? ridge.cap : ridge.color) * Lerp(kWhite, Rgb(0xA4B0D8), shadow);
          // Splits the quad into corners 0, 1, 2 and 0, 2, 3. Vertices are not shared, since each
          // half has a shade of its own.
          for (const int index : {0, 1 + half, 2 + half}) {
            mesh.indices.push_back(mesh.vertices.size());
            mesh.vertices.push_back(
                {.position = quad[index].position, .color = Lerp(face, look.lighting.horizon, quad[index].haze)});
          }
        }
      }
    }
  }

  void AddCloud(float heading) {
    const float size = random.Range(50.f, 115.f);
    Shape cloud;
    // Each puff is an offset to the side and a size, both as parts of the cloud's size.
    for (const Vec2& puff : {Vec2(0, 1), Vec2(-1.05f, 0.62f), Vec2(1.1f, 0.72f), Vec2(2, 0.4f)}) {
      cloud += Lathe({{1, 0}, {0.92f, 0.36f}, {0.52f, 0.72f}, {0, 0.82f}}, 7, Ends::Open)
                   .Roughen(0.07f, random.Range(0, 99))
                   .Scale(puff.y * size)
                   .Move({puff.x * size, 0, 0});
    }
    MeshData mesh = cloud.Cut([](const Facet& facet) { return facet.normal.z > 0.35f; }).ToMesh();
    for (Vertex& vertex : mesh.vertices) {
      vertex.color = Lerp(Lerp(look.lighting.horizon, look.lighting.zenith, 0.12f), look.cloud,
                          0.5f + 0.35f * vertex.normal.y + 0.6f * vertex.position.y / size);
    }
    const float height = 3 + 20 * random.Value() * random.Value();
    SectorAt(heading).Append(
        mesh, Compose(InSky(heading, height, kCloudDistance), FromEuler({0, heading, 0}) * FromEuler({-height, 0, 0}),
                      {random.Chance(0.5f) ? 1.25f : -1.1f, 0.8f, 0.5f}));
  }

  // Lit here, as the horizon takes no light.
  void AddFarProp(const FarProp& prop) {
    const Shape shape = FindPropKind(prop.prop)->make(random, true);
    // Takes the prop to stand on y = 0, so that its highest point is its height.
    const float height = shape.GetBounds().max.y, foot = InSky(0, kHazeLevel, kFarPropDistance).y;
    // Stretches the prop from the haze level to its height in degrees. For 5 degrees that is about
    // 101 + 141 = 242, so a model 20 high is scaled by about 12.
    const float scale = (InSky(0, prop.height, kFarPropDistance).y - foot) / height;
    MeshData mesh = shape.ToMesh();
    const Lighting& light = look.lighting;
    for (Vertex& vertex : mesh.vertices) {
      const Color tone = Lerp(light.shadowTone, light.litTone, 0.3f + Dot(vertex.normal, light.sunDirection));
      // The step runs backwards: full haze at the foot, none from 40% of the height up. What
      // doesn't glow keeps at least 0.22.
      const float haze = std::max(0.22f * (1 - vertex.glow), SmoothStep(0.4f * height, 0, vertex.position.y));
      // The palette colour is baked in here, so the slot goes back to 0.
      vertex.color = Lerp(vertex.color * look.palette[std::exchange(vertex.slot, 0)] * Lerp(tone, kWhite, vertex.glow),
                          light.horizon, haze);
    }
    SectorAt(prop.heading)
        .Append(mesh, Compose(InSky(prop.heading, kHazeLevel, kFarPropDistance), FromEuler({0, prop.heading, 0}),
                              Vec3(scale, scale, scale * 0.3f)));
  }

  // Curtains that are brightest at their hem and fade upwards into the night.
  void AddAurora() {
    for (int curtain = 0; curtain < 2; ++curtain) {
      const auto corner = [&](float heading, int level) {
        // Whole multiples of the heading, 3 or 4 and 11, bring the wave back to its beginning
        // after 360 degrees.
        const float hem = 9 + 9 * curtain + 4 * std::sin(Radians(heading * (3 + curtain)) + curtain) +
                          1.5f * std::sin(Radians(heading * 11));
        const float height = hem + std::array{-1.2f, 0.0f, 9.0f}[level];
        const Vec3 position = InSky(heading, height, kCloudDistance - 200 * curtain);
        // Only the hem has strength; the levels below and above it are clear, so the light fades
        // both ways. Repeat makes heading 360 equal to 0 and closes the ring.
        const float strength = level == 1 ? 0.6f + 0.35f * SmoothNoise({Repeat(heading, 360) / 4, curtain}) : 0;
        return Vertex{.position = position, .color = look.aurora.WithAlpha(strength)};
      };
      for (float heading = 0; heading < 360; heading += 4) {
        for (int level = 0; level < 2; ++level) {
          // Indices go in before the vertices, while the vertex count is still the new quad's
          // first index.
          for (const int index : {0, 1, 2, 0, 2, 3}) curtains.indices.push_back(curtains.vertices.size() + index);
          curtains.vertices.insert(curtains.vertices.end(),
                                   {corner(heading, level), corner(heading, level + 1), corner(heading + 4, level + 1),
                                    corner(heading + 4, level)});
        }
      }
    }
  }

  void AddDisc(Vec3 disc, Color color, int sides) {
    const Quat towards = FromEuler({-disc.y, disc.x, 0});
    // The radius is an angle, so 1 degree becomes about 33 at this distance.
    const MeshData mesh = Polygon(Oval(Vec2(Radians(disc.z) * kSkyDistance), sides)).Flip().Paint(color).ToMesh();
    SectorAt(disc.x).Append(mesh, Compose(towards * kForward * kSkyDistance, towards));
  }

  const Look& look;
  Random random;
};

}  // namespace

void AddHorizon(Node& parent, const Look& look, int seed) {
  Node& node = parent.AddChild("Horizon");
  SkyPainter painter(look, seed);
  painter.Paint();
  // Without an aurora there is no mesh and no child for it.
  if (!painter.curtains.indices.empty()) {
    node.AddChild("Aurora").Add<MeshRenderer>(std::move(painter.curtains),
                                              Material{.blend = Blend::Additive, .unlit = true, .fog = 0});
  }
  if (!look.weather.empty()) node.AddChild("Weather").Add<ParticleSystem>(look.weather);
  // The meshes are moved out, so the painter has nothing left to give after this.
  for (MeshData& sector : painter.sectors) {
    node.AddChild("Sector").Add<MeshRenderer>(std::move(sector), Material{.unlit = true, .fog = 0}).castsShadow = false;
  }
  node.Add<Horizon>();
}

}  // namespace content
