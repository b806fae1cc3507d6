#include <benchmark/benchmark.h>

#include "support/lapping_bike.h"
#include "support/proving_ground.h"

namespace engine {
namespace {

// A whole frame, with the riders' steering and as many triggers as a course has.
void Physics_FourBikesOn100kTriangles(benchmark::State& state) {
  Run run;
  AddTerrain(224, 2, [](float x, float z) { return std::sin(x / 15) + std::sin(z / 20) - 2; });
  WaypointCircuit& oval = AddOval(200, 150, 600);
  for (const auto& waypoint : oval.waypoints) waypoint->Add<BoxCollider>().SetTrigger();
  for (int i = 0; i < 4; ++i) LappingBike::Place(oval, 5.0f * i);
  run.StepSeconds(5);
  for (auto _ : state) run.Step();
}
BENCHMARK(Physics_FourBikesOn100kTriangles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
