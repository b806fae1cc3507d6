// Carries its node along a circuit at a set speed, facing the way it goes.
#pragma once

#include "engine/core/signal.h"
#include "engine/racing/waypoint_circuit.h"

namespace engine {

class SplineMover : public Component {
 public:
  float speed = 10;
  // Raised at the end of an open path; on a loop the mover goes on until it is stopped.
  Signal<> onArrived;

  void StartMoving(WaypointCircuit& along);
  bool IsMoving() const { return moving; }
  // The last waypoint passed.
  int WaypointIndex() const { return path ? path->WaypointIndexAt(distance) : 0; }
  int WaypointCount() const { return path ? static_cast<int>(path->waypoints.size()) : 0; }

  void OnUpdate() override;

 private:
  Handle<WaypointCircuit> path;
  float distance = 0;
  bool moving = false;
};

}  // namespace engine
