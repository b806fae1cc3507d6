/*
 * Times pictures of two made-up views, a wooded valley at three qualities and four bikes trailing
 * particles. Each benchmark opens an offscreen window, starts a run and fills it with nodes and a
 * camera, then hands over to one shared loop. That loop steps the run, draws and presents, and
 * reports the triangles and draws of the last picture.
 */
#include <benchmark/benchmark.h>

#include "content/effects/effects.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The waves stay within 3 units up or down, while the square term raises the sides: nothing at x =
// 0, but 80 at x = 200. That makes a valley along z.
Vec3 OnHills(float x, float z) { return {x, 3 * std::sin(x / 13) * std::cos(z / 17) + x * x / 500, z}; }

// Faceted hills with trees, dense enough for some 40,000 triangles in view at quality 0.
void BuildValley() {
  // 229 columns by 200 rows of quads, so 45,800 of them before the trees.
  constexpr float kStep = 1.75f, kHalfWidth = 200, kLength = 340;
  Random random;
  MeshData valley;
  for (float z = -10; z < kLength; z += kStep) {
    for (float x = -kHalfWidth; x < kHalfWidth; x += kStep) {
      const Vec3 corner = OnHills(x, z);
      valley.AddQuad(corner, OnHills(x, z + kStep), OnHills(x + kStep, z + kStep), OnHills(x + kStep, z),
                     Rgb(std::abs(x) < 4 ? 0xC49A68 : 0x7DBB4E).Shaded(random.Range(0.96f, 1.0f)));
      // Keeps trees off the path, which is 4 wide to each side, with a margin of 2. Elsewhere
      // about 6 corners in 100 get one.
      if (std::abs(x) < 6 || !random.Chance(0.06f)) continue;
      // The feet lie 60 degrees apart on a circle of radius 1.5. Side 5 asks for foot(6), a full
      // turn, which meets foot(0) and closes the cone.
      const auto foot = [&](int side) { return corner + FromEuler({0, 60.0f * side, 0}) * Vec3(0, 0, 1.5f); };
      for (int side = 0; side < 6; ++side)
        valley.AddTriangle(foot(side), foot(side + 1), corner + kUp * 6.0f, Rgb(0x2F8F5B));
    }
  }
  for (MeshData& chunk : SplitIntoChunks(valley, 30)) CreateNode("Chunk").Add<MeshRenderer>(std::move(chunk));
  CreateNode("Air").Add<Atmosphere>();
  CreateNode("Camera").Add<Camera>().GetNode().SetLocalPose({0, 5, 0}, FromEuler({6, 0, 0}));
}

// Expects the caller to have a run and a camera in place. One picture is drawn and presented
// before the loop, to keep first-time work out of the timing.
void MeasurePictures(benchmark::State& state, Window& window) {
  Renderer& renderer = RunWide<Renderer>();
  renderer.Draw();
  window.Present();
  for (auto _ : state) {
    Run::Current().Step();
    renderer.Draw();
    window.Present();
  }
  state.counters["triangles"] = renderer.stats.triangles;
  state.counters["draws"] = renderer.stats.draws;
}

void Draw_ValleyAtQuality(benchmark::State& state) {
  // Declared before the run, so that it is destroyed after it and the run's nodes never outlive
  // the window.
  Window window({.offscreen = true});
  const Run run;
  BuildValley();
  RunWide<Renderer>().quality = state.range(0);
  MeasurePictures(state, window);
}
BENCHMARK(Draw_ValleyAtQuality)
    ->DenseRange(0, 2)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void Draw_FourBikesOfParticles(benchmark::State& state) {
  Window window({.offscreen = true});
  Run run;
  content::RegisterEffects();
  CreateNode("Camera").Add<Camera>().GetNode().SetLocalPose({0, 2, -8}, FromEuler({8, 0, 0}));
  for (const float x : {-3, -1, 1, 3}) {
    Node& bike = CreateNode("Bike");
    bike.SetPosition({x, 0, 0});
    for (const char* name : {"FX_booster01", "FX_drift_L_highspeed01", "FX_drift_L_highspeed02"})
      bike.Add<ParticleSystem>(name);
  }
  // Lets the twelve particle systems get going, so that the first timed picture is not of bikes
  // without trails.
  run.StepSeconds(1);
  MeasurePictures(state, window);
}
BENCHMARK(Draw_FourBikesOfParticles)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
