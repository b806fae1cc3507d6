// A racer's lane laid out of straights and bends, as a test needs it.
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/racing/waypoint_circuit.h"
#include "engine/scene/node.h"

namespace engine {

// From `start`, heading along z: each piece is its length and the degrees by which it turns to the right. The courses
// set their waypoints 8 m apart.
inline WaypointCircuit& LayLane(Vec3 start, std::initializer_list<std::pair<float, float>> pieces, float spacing = 2) {
  Node& lane = CreateNode("Lane");
  Vec3 point = start;
  float heading = 0;
  for (const auto& [metres, turn] : pieces) {
    for (float along = 0; along < metres; along += spacing) {
      lane.AddChild("Waypoint", point);
      heading += turn * spacing / metres;
      point += FromEuler({0, heading, 0}) * kForward * spacing;
    }
  }
  return lane.Add<WaypointCircuit>();
}

}  // namespace engine
