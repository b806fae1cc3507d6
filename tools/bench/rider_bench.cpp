/*
 * Times riders in two ways: animating four of them frame by frame, and building one with its
 * outfit and bike from nothing. The first keeps one run for the whole loop, while the second
 * starts a new run for each iteration.
 */
#include <benchmark/benchmark.h>

#include "content/models/rider_model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/tables/ids.h"

namespace content {
namespace {

// Cross-fading for ever between two clips that reach with all four limbs.
Animator& AddBusyRider() {
  StateMachine machine;
  machine.Add("A", "ride_pose").To("B").After(0.2f).Fade(0.25f);
  machine.Add("B", "ride_pose").To("A").After(0.2f).Fade(0.25f);
  return AddRider(CreateNode("Rider"), TYPE_KEY::CHARACTER_RUDOZ, Mount::Bike, machine);
}

// Both variants step the same four riders, but only the posed one asks for their poses. The gap
// between the two results is what the posing costs.
void Animation_FourRiders(benchmark::State& state, bool posed) {
  Run run;
  for (int i = 0; i < 4; ++i) AddBusyRider();
  for (auto _ : state) {
    run.Step();
    if (posed) PoseAnimators();
  }
}
BENCHMARK_CAPTURE(Animation_FourRiders, Posed, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Animation_FourRiders, Unread, false)->Unit(benchmark::kMillisecond);

// In a new run, so that all twelve parts are modelled first.
void Rider_ModelAndAssemble(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Run run;
    RegisterModels();
    // The clock starts only after the models are registered, so the registering is left out and
    // the modelling is counted.
    state.ResumeTiming();
    Node& model = CreateNode("Rider");
    AddRider(model, TYPE_KEY::CHARACTER_MARIE, Mount::Bike);
    DressInTier(model, TYPE_KEY::CHARACTER_MARIE, Tier::Legend, "Magma");
    AddBikeOfTier(model, Tier::Legend, "Magma");
    // Summed anew in each iteration and assigned, not added, so the counter is for one rider with
    // its bike and not for all 20.
    int triangles = 0;
    for (const auto* part : model.GetAllInTree<SkinnedMeshRenderer>()) triangles += part->mesh->TriangleCount();
    state.counters["triangles"] = triangles;
  }
}
BENCHMARK(Rider_ModelAndAssemble)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace content
