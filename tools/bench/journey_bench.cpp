// The way between the scenes: how long each takes to build and to draw, and what 50 races leave behind.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <nlohmann/json.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/player/global_data_manager.h"
#include "game/player/race_setup.h"
#include "game/tables/ids.h"
#include "playtest/script.h"

namespace playtest {
namespace {

// Each name gives two benchmarks further down, one for the building and one for the drawing.
constexpr const char* kScenes[] = {"IntroScene", "TitleScene",      "SelectScene",
                                   "HomeScene",  "NowLoadingScene", "WorldGrandFrixVSScene"};

// Brings a new session to where the title's button can be tapped and draws once, so that start-up
// and the renderer's first picture stay out of the timed loops. The versus scene also gets its
// opponent and its next scene here, because Enter does nothing but load, step and draw.
void Prepare(Session& session, const std::string& scene) {
  Play(session, "until reachable Button_LoadNextScene");
  session.Draw();
  RunWide<Renderer>().quality = 0;
  if (scene != "WorldGrandFrixVSScene") return;
  GlobalDataManager::GetInstance().iEnemyCharIdx = kFirstRungBossId;
  NextSceneInfo::Create().SetNextScene(NextSceneInfo::NextScene_WorldGrandPrix);
}

void Enter(Session& session, const std::string& scene) {
  LoadScene(scene);
  session.Step(2);
  session.Draw();
}

// Up to the end of its first picture.
void Build(benchmark::State& state, const std::string& scene) {
  Session session({.returning = true});
  Prepare(session, scene);
  for (auto _ : state) Enter(session, scene);
}

// One untimed Enter and 20 more frames come first. After that each iteration is one frame together
// with its picture, because the session draws on every step.
void Draw(benchmark::State& state, const std::string& scene) {
  Session session({.returning = true});
  Prepare(session, scene);
  Enter(session, scene);
  RunWide<Renderer>().quality = 0;
  session.Step(20);
  session.Draw();
  session.SetDrawEveryFrame(true);
  for (auto _ : state) session.Step();
  // Read once after the loop, so both counters tell of the last picture and are no mean.
  state.counters["triangles"] = RunWide<Renderer>().stats.triangles;
  state.counters["draws"] = RunWide<Renderer>().stats.draws;
}

// One mode of the race set-up, over the home.
void RaceSetup_Draw(benchmark::State& state, const std::string& button) {
  Session session({.returning = true});
  Play(session, "go home\ntap " + button + "\nwait 1");
  RunWide<Renderer>().quality = 0;
  // Drawn after the quality is set and before the timing, so that what the first picture at
  // quality 0 has to prepare is not counted.
  session.Draw();
  session.SetDrawEveryFrame(true);
  for (auto _ : state) session.Step();
}
BENCHMARK_CAPTURE(RaceSetup_Draw, Campaign, "Button_Race")
    ->Iterations(60)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RaceSetup_Draw, Ladder, "Button_WorldGrand")
    ->Iterations(60)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Runs while the program's globals are set up, before main, as the BENCHMARK macros do. The bool
// is there only to give the lambda a reason to run. RegisterBenchmark keeps its own copy of the
// scene's name, so the loop's string may go.
const bool kRegistered = [] {
  for (const std::string scene : kScenes) {
    // One iteration only: a second would enter the scene from itself, not from where Prepare left
    // the session.
    benchmark::RegisterBenchmark(("Scene_Build/" + scene).c_str(), Build, scene)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Scene_Draw/" + scene).c_str(), Draw, scene)
        ->Iterations(36)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

// Each trip starts and ends at home, so the session is in the same state whenever the figures are
// taken. Trimming the heap is the last step of a trip, because CollectStats reads the memory right
// after it.
void RoundTrips_HomeAndRace(benchmark::State& state) {
  Session session({.returning = true});
  const auto roundTrip = [&session] {
    Play(session, "tap Button_Race\ntap Stages/0\ntap startButton\nuntil stat race.riding == true within 60");
    session.Draw();
    Play(session, "ride expert\ngo home");
    session.Draw();
    // Clears away the models that were photographed for sprites.
    session.Step();
    // Memory that the allocator holds ready for reuse is not a leak.
    malloc_trim(0);
  };
  Play(session, "go home");
  // An untimed trip comes before the first figures, so that what one race loads and keeps does not
  // look like growth. The 49 timed trips make it 50 in all.
  roundTrip();
  const Json first = CollectStats();
  for (auto _ : state) roundTrip();
  const Json last = CollectStats();
  // Gives four counters, such as nodes_first and nodes_last. Nothing here judges them: growth
  // shows when the two are read side by side.
  for (const std::string figure : {"nodes", "rss_mb"}) {
    state.counters[figure + "_first"] = first[figure].get<double>();
    state.counters[figure + "_last"] = last[figure].get<double>();
  }
}
BENCHMARK(RoundTrips_HomeAndRace)->Iterations(49)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace playtest
