/*
 * Measures work on two clocks at once, the wall's and the processor's, and gathers such costs for
 * a series of pictures. Time is the base of it all: Take uses it for each picture and Enter for a
 * scene's load. The mean, the percentiles and the note are worked out from the stored costs only
 * when asked for.
 */
#include "timing.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace bench {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

// Runs must be at least 1, as both differences are divided by it.
Cost Time(const std::function<void()>& work, int runs) {
  const Cost start{Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
  for (int i = 0; i < runs; ++i) work();
  return {(Milliseconds(CLOCK_MONOTONIC) - start.wall) / runs,
          (Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - start.cpu) / runs};
}

std::string CpuNote(Cost cost) { return fmt::format("{:.0f} ms CPU", cost.cpu); }

// With 0 frames it times the drawing alone, which suits a caller that is already inside a frame.
void Pictures::Take(Session& session, int frames) {
  costs.push_back(Time([&] {
    session.Step(frames);
    session.Draw();
  }));
  const DrawStats& stats = RunWide<Renderer>().stats;
  mostTriangles = std::max(mostTriangles, stats.triangles);
  mostDraws = std::max(mostDraws, stats.draws);
}

Pictures Pictures::Of(Session& session, int count) {
  session.Draw();
  Pictures pictures;
  for (int i = 0; i < count; ++i) pictures.Take(session);
  return pictures;
}

Cost Pictures::Mean() const {
  Cost mean;
  // Each cost is divided before it is added, so without pictures the loop does not run and the
  // mean is 0.
  for (const Cost& cost : costs) mean = {mean.wall + cost.wall / costs.size(), mean.cpu + cost.cpu / costs.size()};
  return mean;
}

// Sorts each clock's times apart, so the two results may come from different pictures. It needs at
// least one picture.
Cost Pictures::Percentile(double share) const {
  const auto of = [&](double Cost::*clock) {
    std::vector<double> times;
    for (const Cost& cost : costs) times.push_back(cost.*clock);
    std::sort(times.begin(), times.end());
    // The nearest rank: of 101 pictures, a share of 0.99 takes index 99, the second slowest.
    return times.at(std::lround(share * (times.size() - 1)));
  };
  return {of(&Cost::wall), of(&Cost::cpu)};
}

std::string Pictures::Note() const {
  return fmt::format("{}, {} triangles, {} draws", CpuNote(Mean()), mostTriangles, mostDraws);
}

Game::Game(int quality) : Session({.returning = true}) {
  Play(*this, "until reachable Button_LoadNextScene");
  // Set before the draw that follows, so that a case's own timing does not include the first
  // picture at this quality.
  RunWide<Renderer>().quality = quality;
  Draw();
}

Cost Game::Enter(const std::string& scene) {
  return Time([&] {
    LoadScene(scene);
    // In a scene's very first picture much has not begun to fade in.
    Step(3);
    Draw();
  });
}

}  // namespace bench
