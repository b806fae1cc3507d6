/*
 * Times one step of a run with 5,000 nodes that carry a bare component each: the price of their
 * mere presence.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/node.h"
#include "engine/scene/run.h"

namespace engine {
namespace {

void Frame_5000IdleNodes(benchmark::State& state) {
  Run run;
  for (int i = 0; i < 5000; ++i) CreateNode("Idle").Add<Component>();
  for (auto _ : state) run.Step();
}
BENCHMARK(Frame_5000IdleNodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
