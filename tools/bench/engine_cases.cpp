// The engine's parts, each by itself.
#include "cases.h"
#include "content/models/rider_model.h"
#include "content/theme/theme.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/inspect.h"
#include "game/tables/ids.h"
#include "support/lapping_bike.h"
#include "support/proving_ground.h"
#include "table.h"
#include "timing.h"

namespace bench {
namespace {

using namespace content;

void FullMenu() {
  Window window({.offscreen = true});
  Run run;
  theme::RegisterSamples();
  Instantiate("Theme/Menu");
  run.StepSeconds(1);
  Renderer& renderer = RunWide<Renderer>();
  const auto draw = [&] {
    renderer.Draw();
    window.Present();
  };
  // One picture before the timing, so that first-time work does not weigh on the average of the
  // 150.
  draw();
  const Cost cost = Time(draw, 150);
  PrintRow(fmt::format("A menu of {} widgets: picture, draws", VisibleItems().size()),
           {AtMost(cost.wall, 5, "ms"), AtMost(renderer.stats.draws, 10)}, CpuNote(cost));
}

void IdleNodes() {
  Run run;
  for (int i = 0; i < 5000; ++i) CreateNode("Idle").Add<Component>();
  // The first step after the nodes are made is left out of the timing.
  run.Step();
  PrintRow("A frame of 5,000 idle nodes", {Under(Time([&] { run.Step(); }, 10'000).cpu, 0.02)});
}

// A whole frame, with the riders' steering and as many triggers as a course has.
void FourBikes() {
  Run run;
  // 224 by 224 cells of two triangles come to 100,352, the 100,000 of the row's title.
  AddTerrain(224, 2, [](float x, float z) { return std::sin(x / 15) + std::sin(z / 20) - 2; });
  WaypointCircuit& oval = AddOval(200, 150, 600);
  for (const auto& waypoint : oval.waypoints) waypoint->Add<BoxCollider>().SetTrigger();
  // Spaces the bikes out along the oval, at 0, 5, 10 and 15.
  for (int i = 0; i < 4; ++i) LappingBike::Place(oval, 5.0f * i);
  // Lets the bikes get under way, so that the timed steps show them riding and not setting off.
  run.StepSeconds(5);
  PrintRow("A step of four bikes on 100,000 triangles", {Under(Time([&] { run.Step(); }, 10'000).cpu, 0.05)});
}

// They cross-fade for ever between two clips that reach with all four limbs.
void FourPoses() {
  Run run;
  StateMachine machine;
  machine.Add("A", "ride_pose").To("B").After(0.2f).Fade(0.25f);
  machine.Add("B", "ride_pose").To("A").After(0.2f).Fade(0.25f);
  for (int i = 0; i < 4; ++i) AddRider(CreateNode("Rider"), TYPE_KEY::CHARACTER_RUDOZ, Mount::Bike, machine);
  // Stepping alone leaves the poses unread; PoseAnimators is the part that asks for them. The two
  // timings below differ by just this call.
  const auto stepAndPose = [&] {
    run.Step();
    PoseAnimators();
  };
  const double posed = Time(stepAndPose, 5000).cpu, unread = Time([&] { run.Step(); }, 5000).cpu;
  // The second figure is a percentage of the first: 0.08 posed and 0.016 unread gives 20%, within
  // the limit of 25%. It would rise towards 100% if poses were worked out even when nothing reads
  // them.
  PrintRow("Posing four riders; share of that when unread", {Under(posed, 0.1), Under(100 * unread / posed, 25, "%")});
}

// In the finest gear, all twelve parts of which are modelled first.
void DressedRider() {
  Window window({.offscreen = true});
  Run run;
  RegisterModels();
  Node& model = CreateNode("Rider");
  // Timed as a single round, since the parts are modelled on first use and a repeat would not show
  // that cost.
  const Cost cost = Time([&] {
    AddRider(model, TYPE_KEY::CHARACTER_MARIE, Mount::Bike);
    DressInTier(model, TYPE_KEY::CHARACTER_MARIE, Tier::Legend, "Magma");
    AddBikeOfTier(model, Tier::Legend, "Magma");
  });
  // The camera is set up after the timing, so the assembly figure is free of it. The triangles and
  // draws come from the one picture taken below.
  CreateNode("Camera").Add<Camera>().backdrop = Backdrop::Color;
  Camera::Main()->GetNode().SetPosition({0, 1, -6});
  run.Step();
  Renderer& renderer = RunWide<Renderer>();
  renderer.Draw();
  PrintRow("A dressed rider on a bike: assembly, triangles, draws",
           {Under(cost.cpu, 10), AtMost(renderer.stats.triangles, 4000), AtMost(renderer.stats.draws, 4)});
}

}  // namespace

std::vector<Case> EngineCases() {
  return {{"engine/menu", FullMenu},
          {"engine/nodes", IdleNodes},
          {"engine/bikes", FourBikes},
          {"engine/poses", FourPoses},
          {"engine/rider", DressedRider}};
}

}  // namespace bench
