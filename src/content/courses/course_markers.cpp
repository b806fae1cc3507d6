// The places and triggers that racers go by: start slots and gate, the lanes' circuits, save points, rank markers, jump
// triggers, the goal and the course's named triggers.
#include "content/courses/race_parts.h"

#include "content/courses/props/props.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/racing/waypoint_circuit.h"
#include "engine/render/mesh_renderer.h"
#include "game/race/course/course_map_info.h"
#include "game/race/course/markers.h"
#include "game/race/race_layers.h"

namespace content {
namespace {

constexpr float kTriggerHeight = 36, kTriggerDepth = 2;
constexpr float kSlotSpacing = 2;
constexpr float kWaypointSpacing = 8, kRankMarkerSpacing = 20, kSavePointSpacing = 36;
// Computer riders wander two metres from their lane.
constexpr float kWallClearance = 2.4f, kObstacleClearance = 2.9f, kLaneSpread = 2.9f;
// A respawned bike starts from rest, and needs this far to get up to the speed for a gap.
constexpr float kRunUp = 70;

// Centres the slots on the trail: four lanes stand at -3, -1, 1 and 3.
float SlotLateral(int slot) { return (slot - (kLanes - 1) / 2.0f) * kSlotSpacing; }

void AddStart(Node& course, const CoursePlan& plan, CourseMapInfo& info) {
  for (int slot = 0; slot < kLanes; ++slot) {
    Node& node = course.AddChild(fmt::format("StartPosition{}", slot + 1));
    node.SetLocalPose(plan.trail.Point(plan.start, SlotLateral(slot)), plan.trail.LevelFacing(plan.start));
    node.Add<GizmoObject>();
    info.startPositions[slot].startPosition = node;
  }
  Node& gate = course.AddChild("StartGate");
  // A little ahead of the slots but with the same facing, so that the flaps line up with them.
  gate.SetLocalPose(plan.trail.Point(plan.start + 1.5f), plan.trail.LevelFacing(plan.start));
  const Shape flap = Block({1.75f, 0.42f, 0.05f}, {0, 0.14f, 0}).Paint(kSignal) +
                     Block({1.75f, 0.1f, 0.07f}, {0, 0.56f, 0}).Paint(kChalk) +
                     Block({0.08f, 0.2f, 0.05f}, {0.7f, 0, 0}).MirrorX().Paint(kIron);
  // One flap is built at the first slot's place and repeated at the slots' spacing.
  gate.AddChild("GateFlaps")
      .Add<MeshRenderer>(Shape(flap).Move({SlotLateral(0), 0, 0}).Row(kLanes, kRight * kSlotSpacing).ToMesh());
  StateMachine machine;
  machine.Add("closed");
  machine.AddClip("start_fance");
  gate.Add<Animator>(std::move(machine));
  info.startFanceObj = gate;
}

void AddCircuits(Node& course, const CoursePlan& plan) {
  for (int lane = 0; lane < kLanes; ++lane) {
    Node& circuit = course.AddChild(fmt::format("CircuitPA{}", lane + 1));
    // Runs on past the goal, so that a lane does not end at the finish line.
    for (float station = plan.start; station < plan.goal + 24; station += kWaypointSpacing) {
      circuit.AddChild("Waypoint")
          .SetLocalPose(plan.trail.Point(station, LaneLateral(plan, lane, station)), plan.trail.Facing(station));
    }
    circuit.Add<WaypointCircuit>();
  }
}

// Rules out stretches around ramps, islands and solid obstacles. A ramp with its lip at 200 bars
// stations from 130 to 228, an obstacle at 100 those from 80 to 104; the limits themselves are
// still fit.
bool IsFitForRespawn(const CoursePlan& plan, float station) {
  const auto within = [station](float from, float to) { return station > from && station < to; };
  return std::none_of(plan.ramps.begin(), plan.ramps.end(),
                      [&](const Ramp& ramp) { return within(ramp.lip - kRunUp, ramp.lip + 28); }) &&
         std::none_of(plan.islands.begin(), plan.islands.end(),
                      [&](const Island& island) { return within(island.from - 24, island.to); }) &&
         std::none_of(plan.placed.begin(), plan.placed.end(), [&](const Placed& placed) {
           return placed.obstacleRadius > 0 && within(placed.station - 20, placed.station + 4);
         });
}

void AddSavePoints(Node& course, const CoursePlan& plan) {
  Node& list = course.AddChild("SavePoints");
  list.layer = race_layer::kSavePoint;
  for (float station = plan.start + 4; station < plan.goal - 8; station += kRowSpacing) {
    // An unfit station moves the search on by one row only, while a placed point adds the full
    // spacing to that. Points are thus never closer than the spacing plus a row, but may be
    // further apart.
    if (!IsFitForRespawn(plan, station)) continue;
    Node& point = AddTrailTrigger(list, "SavePoint", plan.trail, station);
    point.SetLocalPosition(point.LocalPosition() + kUp * 0.15f);
    point.Add<GizmoObject>();
    station += kSavePointSpacing;
  }
}

void AddJumpTriggers(Node& course, const CoursePlan& plan) {
  constexpr float kBeforeLip = 4;
  for (const Ramp& ramp : plan.ramps) {
    Node& node = course.AddChild("JumpTrigger");
    const Vec2 edges = plan.EdgesOf(ramp);
    node.SetLocalPose(plan.trail.Point(ramp.lip - kBeforeLip, (edges.x + edges.y) / 2),
                      plan.trail.LevelFacing(ramp.lip));
    node.tag = race_tag::kJumpTrigger;
    // The box starts at the node, 4 before the lip, and ends about at the lip. It reaches from 0.5
    // below the node to 4.5 above it.
    node.Add<BoxCollider>(Vec3(edges.y - edges.x, 5, kBeforeLip), Vec3(0, 2, kBeforeLip / 2)).SetTrigger();
  }
}

}  // namespace

Node& AddTrailTrigger(Node& parent, std::string name, const Trail& trail, float station) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalPose(trail.Point(station), trail.LevelFacing(station));
  // The near face stands at the station itself. The box is 2 wider than the trail on each side,
  // past the walls, so a bike cannot slip by beside it, and it starts 3 below the surface.
  node.Add<BoxCollider>(Vec3(2 * trail.HalfWidth(station) + 4, kTriggerHeight, kTriggerDepth),
                        Vec3(0, kTriggerHeight / 2 - 3, kTriggerDepth / 2))
      .SetTrigger();
  return node;
}

// Lanes share a free range across the trail, which obstacles narrow. Islands then override the
// result, and the start blends in last.
float LaneLateral(const CoursePlan& plan, int lane, float station) {
  // 1 between the two stations, fading out before and after.
  const auto near = [station](float from, float to) {
    // The second step has its limits reversed, so it falls. For an obstacle at 100 the weight is 0
    // up to 56, 1 from 92 to 102, and 0 again from 130.
    return SmoothStep(from - 44, from - 8, station) * SmoothStep(to + 30, to + 2, station);
  };
  // Never below 0.4, so that the range keeps some width on a narrow trail.
  const float room = std::max(plan.trail.HalfWidth(station) - kWallClearance, 0.4f);
  Vec2 free = Vec2(-1, 1) * std::min(room, kLaneSpread);
  for (const Placed& placed : plan.placed) {
    if (placed.obstacleRadius <= 0) continue;
    const float clear = placed.obstacleRadius + kObstacleClearance, outmost = room + 1;
    // Both ends of the range move to the side with more space; an obstacle at 0 is passed on the
    // positive side. With a half width of 6 the range is -2.9 to 2.9, and an obstacle of radius
    // 0.5 at 1 turns it into -2.9 to -2.4.
    const Vec2 around = placed.lateral > 0 ? glm::min(free, std::max(placed.lateral - clear, -outmost))
                                           : glm::max(free, std::min(placed.lateral + clear, outmost));
    free = Mix(free, around, near(placed.station, placed.station));
  }
  // Each lane takes the middle of an equal share: with four lanes in -2.9 to 2.9, the first rides
  // at -2.175.
  float lateral = Mix(free.x, free.y, (lane + 0.5f) / kLanes);
  for (const Island& island : plan.islands) {
    // Halfway between shore and trail edge, with the outer lanes further out. An island of width 4
    // on a half width of 8 gives 5, so 5.6 for lanes 0 and 3 and 4.8 for the others.
    const float line = (island.width / 2 + plan.trail.HalfWidth(station)) / 2 + (lane == 0 || lane == 3 ? 0.6f : -0.2f);
    lateral = Mix(lateral, std::min(line, room) * (lane < kLanes / 2 ? -1 : 1), near(island.from, island.to));
  }
  // Bikes hold their slot's line for the first 8 past the start and are on their lane's line by
  // 40.
  return Mix(SlotLateral(lane), lateral, SmoothStep(8, 40, station - plan.start));
}

void AddMarkers(Node& course, const CoursePlan& plan) {
  const Trail& trail = plan.trail;
  auto& info = course.Add<CourseMapInfo>();
  for (float station = plan.start; station <= plan.goal; station += 2 * kRowSpacing)
    info.centerLine.push_back(trail.Point(station));
  AddStart(course, plan, info);
  AddCircuits(course, plan);
  AddSavePoints(course, plan);
  AddJumpTriggers(course, plan);

  Node& markers = course.AddChild("RankMarkers");
  markers.layer = race_layer::kRankMarker;
  markers.Add<RankMarkerList>();
  // Added in order of station, so the children run from start to goal.
  for (float station = plan.start + 4; station < plan.goal; station += kRankMarkerSpacing)
    AddTrailTrigger(markers, "RankMarker", trail, station).Add<RankMarkerObj>();

  AddTrailTrigger(course, "Goal", trail, plan.goal).Add<GoalIn>();
  Node& triggers = course.AddChild("Triggers");
  for (const NamedTrigger& trigger : plan.triggers) AddTrailTrigger(triggers, trigger.name, trail, trigger.station);
}

}  // namespace content
