// What the rules need of a course: what is solid, and the places and triggers that racers go by.
#pragma once

#include "content/courses/course_plan.h"

namespace engine {
class Node;
}

namespace content {

inline constexpr int kLanes = 4;

// The trail's surface, ramps, walls, obstacles and the reset planes below it all.
void AddColliders(Node& course, const CoursePlan& plan);
// Start slots and gate, circuits, rank markers, save points, jump triggers, named triggers and the goal.
void AddMarkers(Node& course, const CoursePlan& plan);

// A box across the whole trail, too tall to fly over, that starts at the station.
Node& AddTrailTrigger(Node& parent, std::string name, const Trail& trail, float station);
// Where a lane (0 is the leftmost) runs: clear of the walls, and around obstacles and islands.
float LaneLateral(const CoursePlan& plan, int lane, float station);

}  // namespace content
