// Where the racer is along his lane, as the chase camera reckons it. Every second the race looks for his lane anew
// by the waypoints about him: it sets his progress back or on by a few metres, and may move him to a lane that runs
// another way round an island. The camera instead finds him near where it found him the frame before, so the way ahead
// that it turns to runs on smoothly, and it eases across to a new lane.
#pragma once

#include "engine/racing/waypoint_circuit.h"

namespace game {

class LaneMeasure {
 public:
  // Finds the racer at `position` on `lane`, the lane that the race has him on. He is looked for along the whole lane
  // at first, on a lane that he has just been moved to, and after a leap, as when he is put back at a save point.
  void Progress_Follow(const WaypointCircuit& lane, Vec3 position);
  // In degrees, of the stretch of his lane from him to `ahead` metres on; for a while after a change of lane, between
  // the old lane's and the new one's. Only after Progress_Follow.
  float Get_WayHeading(float ahead) const;
  // The next Progress_Follow looks for him afresh.
  void Reset_Measure() { *this = {}; }

 private:
  struct Place {
    Handle<const WaypointCircuit> lane;
    float along = 0;
  };

  static float Get_Heading(const Place& place, float ahead);

  Place place, leftPlace;
  // How far the heading has come from the lane left toward the lane taken, from 0 to 1.
  float shift = 1;
  Vec3 lastPosition{0};
};

}  // namespace game
