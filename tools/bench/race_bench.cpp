// A whole race of four on the first course: its load, its frames and its pictures.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "allocations.h"
#include "engine/core/assets.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/player/race_setup.h"
#include "game/race/cragfall_rider.h"
#include "playtest/script.h"

namespace playtest {
namespace {

constexpr char kToTheStart[] = "until reachable Button_LoadNextScene\nrace map 0 0\nuntil stat race.riding == true";

void Race_Load(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Session session({.returning = true});
      Play(session, "until reachable Button_LoadNextScene");
      GameStruct::Instance().AddStartPlayer(PlayerNum::Player_Num1, 0);
      session.Draw();
      state.ResumeTiming();
      LoadScene(kBaseRaceScene);
      LoadScene("Course_0", LoadMode::OnTop);
      session.Step(2);
      session.Draw();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(Race_Load)->Iterations(3)->Unit(benchmark::kMillisecond);

// Times the expert's ride from the start to the line, for each frame. The argument is the quality; -1 draws nothing.
void Race_FrameAtQuality(benchmark::State& state) {
  const int quality = static_cast<int>(state.range(0));
  Session session({.returning = true});
  Play(session, kToTheStart);
  RunWide<Renderer>().quality = std::max(quality, 0);
  int mostTriangles = 0, mostDraws = 0;
  if (quality >= 0) session.Draw();
  session.SetDrawEveryFrame(quality >= 0);
  const Tracked listener;
  RunWide<Renderer>().onBeforePicture.Connect(listener, [&] {
    mostTriangles = std::max(mostTriangles, RunWide<Renderer>().stats.triangles);
    mostDraws = std::max(mostDraws, RunWide<Renderer>().stats.draws);
  });
  const std::int64_t framesBefore = session.FramesPlayed();
  for (auto _ : state) Play(session, "ride expert");

  using benchmark::Counter;
  const double frames = static_cast<double>(session.FramesPlayed() - framesBefore);
  state.counters["frame"] = Counter(frames, Counter::kIsRate | Counter::kInvert);
  state.counters["most_triangles"] = mostTriangles;
  state.counters["most_draws"] = mostDraws;
  state.counters["rss_mb"] = CollectStats()["rss_mb"].get<double>();
}
BENCHMARK(Race_FrameAtQuality)
    ->DenseRange(-1, 1)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// What the expert's ride takes from the heap: its frames, from just after their input, and a picture of every tenth.
// A frame should allocate only for an event (a trick, a cheer), and a picture only for a glyph that is new.
void Race_Allocations(benchmark::State& state) {
  constexpr int kFramesPerPicture = 10;
  Session session({.run = {.screenSize = {320, 180}}, .returning = true});
  session.SetDrawEveryFrame(true);
  Play(session, kToTheStart);
  session.SetDrawEveryFrame(false);

  std::int64_t before = 0;
  double frames = 0, allocatingFrames = 0, inFrames = 0, inPictures = 0;
  const int filesBefore = FilesRead();
  const Tracked listener;
  Run::Current().On(Phase::Input).Connect(listener, [&] { before = AllocationCount(); });
  Run::Current().On(Phase::End).Connect(listener, [&] {
    ++frames;
    allocatingFrames += AllocationCount() > before;
    inFrames += static_cast<double>(AllocationCount() - before);
    before = AllocationCount();
    if (Run::Current().Frame() % kFramesPerPicture == 0) session.Draw();
    inPictures += static_cast<double>(AllocationCount() - before);
  });
  for (auto _ : state) Play(session, "ride expert");
  state.counters["frames"] = frames;
  state.counters["frames_that_allocate"] = allocatingFrames;
  state.counters["in_all_frames"] = inFrames;
  state.counters["per_picture"] = inPictures * kFramesPerPicture / frames;
  state.counters["files_read"] = FilesRead() - filesBefore;
}
BENCHMARK(Race_Allocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace playtest
