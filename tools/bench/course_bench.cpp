// For each course: the time to build it with its colliders, and to draw it along the way without the riders.
#include <benchmark/benchmark.h>

#include "content/courses/course.h"
#include "content/courses/course_pictures.h"
#include "content/effects/effects.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace content {
namespace {

void Load(benchmark::State& state, const std::string& name) {
  for (auto _ : state) {
    Run run;
    RegisterEffects();
    BuildCourse(CreateNode(name), ReadCoursePlan(name));
    run.Step();
  }
}

void Draw(benchmark::State& state, const std::string& name) {
  Window window({.offscreen = true});
  Run run({.screenSize = {1280, 720}});
  RegisterEffects();
  const CoursePlan plan = ReadCoursePlan(name);
  BuildCourse(CreateNode(name), plan);
  Camera& camera = CreateNode("Eye").Add<Camera>();
  Renderer& renderer = RunWide<Renderer>();
  renderer.quality = 0;
  renderer.Draw();
  renderer.WarmUp();
  int picture = 0, triangles = 0, mostTriangles = 0, mostDraws = 0;
  for (auto _ : state) {
    PlaceSaddleCamera(camera, plan.trail,
                      Mix(plan.start, plan.goal, static_cast<float>(picture++) / state.max_iterations));
    run.Step();
    renderer.Draw();
    window.Present();
    triangles += renderer.stats.triangles;
    mostTriangles = std::max(mostTriangles, renderer.stats.triangles);
    mostDraws = std::max(mostDraws, renderer.stats.draws);
  }
  state.counters["triangles"] = triangles / picture;
  state.counters["most_triangles"] = mostTriangles;
  state.counters["most_draws"] = mostDraws;
}

const bool kRegistered = [] {
  for (const std::string& name : CourseNames()) {
    benchmark::RegisterBenchmark(("Course_Load/" + name).c_str(), Load, name)
        ->Iterations(2)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Course_Draw/" + name).c_str(), Draw, name)
        ->Iterations(120)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace content
