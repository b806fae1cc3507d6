// A round circuit, and the simplest computer rider that can lap it.
#pragma once

#include "engine/racing/motorbike_controller.h"
#include "engine/racing/progress_tracker.h"
#include "engine/scene/node.h"

namespace engine {

// Clockwise seen from above, starting at (0, 0, depth).
inline WaypointCircuit& AddOval(float width, float depth, int waypoints) {
  Node& node = CreateNode("Oval");
  for (int i = 0; i < waypoints; ++i) {
    // The two sizes are half-axes: with four waypoints, number 1 lies at (width, 0, 0) and number
    // 2 at (0, 0, -depth). The division by the full count stops one step short of the start, so no
    // waypoint is doubled.
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(waypoints);
    node.AddChild("Waypoint", {width * std::sin(angle), 0, depth * std::cos(angle)});
  }
  auto& circuit = node.Add<WaypointCircuit>();
  // Closes the gap from the last waypoint back to the first.
  circuit.isLoop = true;
  return circuit;
}

class LappingBike : public Component {
 public:
  explicit LappingBike(Node& node)
      : controller(node.Add<MotorbikeController>(AddBikeFrame(node))), tracker(node.Add<ProgressTracker>()) {}

  static LappingBike& Place(WaypointCircuit& circuit, float distance, float height = 0) {
    Node& node = CreateNode("Rival");
    const RoutePoint start = circuit.PointAt(distance);
    node.SetLocalPose(start.position + kUp * height, LookRotation(start.direction));
    auto& bike = node.Add<LappingBike>(node);
    bike.tracker.circuit = circuit;
    return bike;
  }

  void OnUpdate() override {
    const Vec3 target = GetNode().ToLocal(tracker.target->Position());
    // In the bike's own space x points right and z ahead, so the angle is positive for a target on
    // the right. One degree steers by 0.01: a target at (1, 0, 1) is 45 degrees off and gives
    // 0.45.
    controller.steerInput = Degrees(std::atan2(target.x, target.z)) * 0.01f;
    controller.motorInput = 1;
  }

  MotorbikeController& controller;
  ProgressTracker& tracker;
};

}  // namespace engine
