// Spectators: six kinds of cheap figure, in crowds that are awake only while the camera is near.
#pragma once

#include "content/courses/landscape.h"
#include "engine/core/random.h"

namespace engine {
class Node;
}
namespace game {
class NPC;
}

namespace content {

inline constexpr int kSpectatorKinds = 6;

// `kind` counts from 1.
game::NPC& AddSpectator(Node& node, int kind, Random& random);
// With their cheer points, which come on when the race starts. The course must have its CourseMapInfo.
void AddCrowds(Node& course, const CoursePlan& plan, const Landscape& land);

}  // namespace content
