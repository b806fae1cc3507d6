// A smooth route through a list of waypoints, measured by the distance along it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class DebugLines;

struct RoutePoint {
  Vec3 position{0};
  Vec3 direction = kForward;
};

// The route is worked out when it is first asked for; the waypoints must be in place by then, and stay there.
class WaypointCircuit : public Component {
 public:
  // In route order. Left empty, the node's children are the waypoints.
  std::vector<Handle<Node>> waypoints;
  bool isLoop = false;

  float Length() const;
  // 0 for a node that is not one of the waypoints.
  float DistanceOf(const Node& waypoint) const;
  // The last waypoint at or before that distance.
  int WaypointIndexAt(float distance) const;
  // A loop goes round and round; an open route runs straight on beyond its ends.
  RoutePoint PointAt(float distance) const;
  // The distance of the route's point nearest to `position`.
  float Locate(Vec3 position) const;
  // The same, following the route from `known` for as long as it comes nearer. On a loop the laps add up.
  float LocateFrom(float known, Vec3 position) const;

  void OnCreate() override;

 private:
  struct Sample {
    Vec3 position;
    Vec3 direction;
    float distance;
  };

  const std::vector<Sample>& Samples() const;
  float Wrapped(float distance) const;
  void Draw(DebugLines& lines) const;

  mutable std::vector<Sample> samples;
  mutable std::vector<float> waypointDistances;
};

}  // namespace engine
