// The home of each rider (the argument is the tile of the select scene): its build, and its pictures at quality 0.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/home/home_scene.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"
#include "playtest/screen.h"
#include "playtest/script.h"

namespace playtest {
namespace {

// Moves the clock on by more than a day and then goes to the home of the rider whose tile is the
// benchmark's argument.
void EnterHome(Session& session, const benchmark::State& state) {
  Play(session, "go home\nclock +25h\ngo home " + std::to_string(state.range(0)));
  RunWide<Renderer>().quality = 0;
}

// Nothing of the house has been made before.
void Home_Build(benchmark::State& state) {
  Session session({.returning = true});
  Play(session, "until reachable Button_LoadNextScene\ntap Button_LoadNextScene\nclock +25h\ntap Tiles/" +
                    std::to_string(state.range(0)));
  // Draws the select scene before the timing starts, so that its picture is not charged to the
  // house.
  session.Draw();
  for (auto _ : state) {
    LoadScene("HomeScene");
    session.Step(2);
    session.Draw();
  }
}
// One iteration per rider, because a second would find the house already made.
BENCHMARK(Home_Build)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void Home_StreetFrame(benchmark::State& state) {
  Session session({.returning = true});
  EnterHome(session, state);
  session.Draw();
  // From here on a step includes its picture, so the loop below times both together.
  session.SetDrawEveryFrame(true);
  for (auto _ : state) session.Step();
  state.counters["triangles"] = RunWide<Renderer>().stats.triangles;
  state.counters["draws"] = RunWide<Renderer>().stats.draws;
}
BENCHMARK(Home_StreetFrame)->DenseRange(0, 2)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

// The average over 45 frames of step and picture, by the wall clock: 450 ms in all gives 10.
// Drawing is switched off again at the end, so the caller's steps between tasks go undrawn.
double MillisecondsPerFrame(Session& session) {
  constexpr int kFrames = 45;
  session.Draw();
  session.SetDrawEveryFrame(true);
  const auto start = std::chrono::steady_clock::now();
  session.Step(kFrames);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  session.SetDrawEveryFrame(false);
  return took.count() / kFrames;
}

// Reports the frame of the rider's slowest task, in mid-action.
void Home_SlowestTaskFrame(benchmark::State& state) {
  Session session({.returning = true});
  EnterHome(session, state);
  // Grants the total experience of the highest level, so that no task is held back by the rider's
  // level.
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, Tables().Get_LevelUpInfoData(kMaxRiderLevel)->iTotalExp,
                                   false);
  HomeScene& home = *HomeScene::Instance();
  double slowest = 0;
  for (int room = 0; room < 3; ++room) {
    // One swipe for each pass moves on to the next room, whose buttons are then fetched by
    // e_IsRoom.
    Play(session, "go home\nclock +1d\nswipe left\ngo home");
    for (const auto& button : home.Get_HomeMenuBTs(home.e_IsRoom)) {
      if (!button->IsShown()) continue;
      TapControl(session, button->GetNode().name);
      // The circle shows that the task has begun; another second and a half brings the rider into
      // the middle of the action.
      session.StepUntil([&button] { return button->backCircle->IsActiveSelf(); }, 20);
      session.StepSeconds(1.5f);
      const double frame = MillisecondsPerFrame(session);
      // Must come before `slowest` is raised, or the comparison would never hold and the label
      // would stay empty.
      if (frame > slowest) state.SetLabel(button->GetNode().name);
      slowest = std::max(slowest, frame);
      Play(session, "go home");
    }
  }
  // The measuring is over by now, so the loop only reports it. Google Benchmark expects seconds
  // here: 12 ms is passed on as 0.012.
  for (auto _ : state) state.SetIterationTime(slowest / 1000);
}
BENCHMARK(Home_SlowestTaskFrame)->DenseRange(0, 2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace playtest
