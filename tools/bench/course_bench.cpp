// For each course: the time to build it with its colliders, and to draw a race on it at quality 0.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "content/courses/course.h"
#include "content/effects/effects.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "playtest/script.h"
#include "support/course_races.h"

namespace playtest {
namespace {

// One picture from each second of the race.
constexpr int kPictures = 60;

// Each iteration starts a run of its own, so the time also takes in registering the effects,
// reading the plan, the first step and the end of the run.
void Load(benchmark::State& state, const CourseRace& race) {
  for (auto _ : state) {
    Run run;
    content::RegisterEffects();
    content::BuildCourse(CreateNode(race.course), content::ReadCoursePlan(race.course));
    run.Step();
  }
}

void Draw(benchmark::State& state, const CourseRace& race) {
  Session session({.returning = true});
  Renderer& renderer = RunWide<Renderer>();
  renderer.quality = 0;
  Play(session,
       "until reachable Button_LoadNextScene\nrace " + race.race + "\nuntil stat race.riding == true within 60");
  // The first picture and the warm-up fall outside the timed loop, to keep one-off work out of the
  // results.
  session.Draw();
  renderer.WarmUp();
  int second = 0, triangles = 0, mostTriangles = 0, mostDraws = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The ride to the next full second is not timed, only the picture after it. The first is taken
    // at 1,000 ms on the race clock and the sixtieth at 60,000.
    Play(session, fmt::format("ride expert until stat race.clock_ms >= {}", 1000 * ++second));
    state.ResumeTiming();
    session.Draw();
    triangles += renderer.stats.triangles;
    mostTriangles = std::max(mostTriangles, renderer.stats.triangles);
    mostDraws = std::max(mostDraws, renderer.stats.draws);
  }
  // The divisor is right only because the registration below fixes the iterations at kPictures.
  // The division is between integers and drops the fraction.
  state.counters["triangles"] = triangles / kPictures;
  state.counters["most_triangles"] = mostTriangles;
  state.counters["most_draws"] = mostDraws;
}

// Initialising this constant registers two benchmarks per course before main begins; the value
// itself carries no meaning.
const bool kRegistered = [] {
  for (const CourseRace& race : CourseRaces()) {
    benchmark::RegisterBenchmark(("Course_Load/" + race.course).c_str(), Load, race)
        ->Iterations(2)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Course_Draw/" + race.course).c_str(), Draw, race)
        ->Iterations(kPictures)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace playtest
