/*
 * Assigns a racer's progress tracker to one of the course's lanes. On creation the lane is picked
 * by building a name from the start slot and comparing it with the circuits found. For the
 * player's bike, waypoints then get trigger boxes, and a repeating overlap query moves the tracker
 * to the lane the bike is actually near.
 */
#include "game/race/ai/circuit_choice.h"

#include "engine/core/log.h"
#include "engine/physics/queries.h"
#include "engine/racing/progress_tracker.h"
#include "engine/scene/scenes.h"
#include "game/player/race_setup.h"
#include "game/race/race_layers.h"

namespace game {
namespace {

constexpr std::size_t kLaneSuffixLength = 3;
constexpr std::size_t kLanesOfOneLine = 4;
constexpr float kFirstRecheck = 5, kRecheckInterval = 1;
constexpr float kRecheckReach = 5;

// Gives each waypoint the small box by which the re-check finds it.
void Init_PointsSetting(const WaypointCircuit& circuit) {
  for (const Handle<Node>& waypoint : circuit.waypoints) {
    // The tag doubles as a "done" mark, so a second call does not add another box.
    if (waypoint->tag == race_tag::kWayPoint) continue;
    waypoint->tag = race_tag::kWayPoint;
    waypoint->layer = kIgnoreRaysLayer;
    waypoint->Add<BoxCollider>().SetTrigger();
  }
}

}  // namespace

void CircuitChoice::OnCreate() {
  const std::vector<WaypointCircuit*> circuits = FindComponents<WaypointCircuit>();
  if (circuits.empty()) return;
  const std::string& first = circuits.front()->GetNode().name;
  // Cuts the lane suffix, such as "PA1"; the min keeps a shorter name from wrapping the unsigned
  // length.
  const std::string stem = first.substr(0, first.size() - std::min(first.size(), kLaneSuffixLength));
  const int slot = GameStruct::Instance().focusWay;
  // With more than four circuits, odd slots take the "PB" line: slot 1 wants "PB2", slot 2 wants
  // "PA3". With four or fewer, slot 1 wants "PA2".
  const bool secondLine = circuits.size() > kLanesOfOneLine && slot % 2 == 1;
  const std::string wanted = fmt::format("{}{}{}", stem, secondLine ? "PB" : "PA", slot + 1);

  Handle<WaypointCircuit>& chosen = GetNode().Get<ProgressTracker>()->circuit;
  // The fallback when no circuit bears the wanted name.
  chosen = circuits.front();
  for (WaypointCircuit* circuit : circuits) {
    if (circuit->GetNode().name == wanted) chosen = circuit;
  }
}

void CircuitChoice::OnStart() {
  GetNode().Get<ProgressTracker>()->target->name = GetNode().name + " Progress Tracker";
  if (!followsRider) return;
  for (const WaypointCircuit* circuit : FindComponents<WaypointCircuit>()) Init_PointsSetting(*circuit);
  CallEvery(kFirstRecheck, kRecheckInterval, &CircuitChoice::Check_Resircuit);
}

void CircuitChoice::Check_Resircuit() {
  OverlapSphere(GetNode().Position(), kRecheckReach, nearby, {.layers = MaskOf(kIgnoreRaysLayer), .triggers = true});
  for (const Collider* collider : nearby) {
    const Node& waypoint = collider->GetNode();
    if (waypoint.tag != race_tag::kWayPoint) continue;
    ProgressTracker& tracker = *GetNode().Get<ProgressTracker>();
    tracker.circuit = waypoint.GetInParents<WaypointCircuit>();
    // Distance is measured along a circuit, so it must be set anew with the lane; the old value
    // would put the target at an unrelated spot.
    tracker.progressDistance = tracker.circuit->DistanceOf(waypoint);
    return;
  }
}

}  // namespace game
