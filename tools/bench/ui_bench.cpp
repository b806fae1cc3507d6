/*
 * Times how long the sample menu takes to draw and present offscreen. The scene is built and given
 * a second to settle once, so the timed loop holds nothing but drawing and presenting.
 */
#include <benchmark/benchmark.h>

#include "content/theme/theme.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/inspect.h"

namespace content {
namespace {

void Draw_FullMenu(benchmark::State& state) {
  Window window({.offscreen = true});
  Run run;
  theme::RegisterSamples();
  Instantiate("Theme/Menu");
  run.StepSeconds(1);
  Renderer& renderer = RunWide<Renderer>();
  // Taken ahead of the timed loop, so its cost stays out of the measurement.
  renderer.Screenshot();
  for (auto _ : state) {
    renderer.Draw();
    window.Present();
  }
  state.counters["widgets"] = static_cast<double>(VisibleItems().size());
  state.counters["draws"] = renderer.stats.draws;
}
BENCHMARK(Draw_FullMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace content
