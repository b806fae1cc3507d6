// The layers and tags by which the parts of a course and of a racer know each other.
#pragma once

#include "engine/core/namespaces.h"

namespace game {

namespace race_layer {
inline constexpr int kPlayer = 9;
inline constexpr int kPlayerBody = 10;
inline constexpr int kRankMarker = 11;
inline constexpr int kSavePoint = 12;
// What the computer riders do not steer around.
inline constexpr int kIgnoreCollision = 13;
// A camera's line of sight, and the props beside the trail that fade while it passes through them. They meet only each
// other, and the line also the racers.
inline constexpr int kSightLine = 14;
inline constexpr int kStandingProp = 15;
}  // namespace race_layer

namespace race_tag {
inline constexpr char kRiderGoalIn[] = "RiderGoalInCollider";
inline constexpr char kRunnerGoalIn[] = "RunnerGoalInCollider";
inline constexpr char kAI[] = "AI";
inline constexpr char kResetPlane[] = "ResetPlane";
inline constexpr char kJumpTrigger[] = "JumpTrigger";
inline constexpr char kWayPoint[] = "WayPoint";
// The invisible walls beside the trail, and the things on it, at which a gentler hit is already a crash.
inline constexpr char kTrailWall[] = "TrailWall";
inline constexpr char kObstacle[] = "Obstacle";
}  // namespace race_tag

}  // namespace game
