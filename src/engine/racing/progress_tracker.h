// Follows a racer along a circuit, and keeps a target on the route ahead of it to steer at.
#pragma once

#include <optional>

#include "engine/racing/waypoint_circuit.h"

namespace engine {

class Rigidbody;

// Marks its node as a racer, and says where the racer should drive.
class RacerStatistics : public Component {
 public:
  Handle<Node> target;
  // For the rules to set; the engine never knocks a racer out.
  bool knockedOut = false;
};

class ProgressTracker : public Component {
 public:
  Handle<WaypointCircuit> circuit;
  // Placed every frame, facing along the route. The tracker makes it unless it is given one, and ends it.
  Handle<Node> target;
  // Found anew when the racer has been put somewhere else.
  float progressDistance = 0;
  // The target is ahead by this distance, plus the way that the racer covers in this time.
  float lookAheadDistance = 4;
  float lookAheadSeconds = 0.35f;

  void OnCreate() override;
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Handle<Rigidbody> body;
  std::optional<Vec3> lastPosition;
};

}  // namespace engine
