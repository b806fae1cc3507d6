// How the race tutorial's steps reach into the race: the HUD, the pause, and the fixed points of the tutorial course.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace game {

class PlayerUI;
class RiderControll;

namespace race_controls {

struct TeleportPoint {
  Vec3 position;
  // A quaternion's x, y, z and w, not always of unit length.
  std::array<float, 4> rotation{0, 0, 0, 1};
};

inline constexpr TeleportPoint kAfterLeftBend{{-224.6f, 439.2f, 120}, {0, 0.6f, 0, -0.8f}};
inline constexpr TeleportPoint kDriftEntry{{-239.6f, 438.7f, 124.4f}, {0, 0.6f, 0, -0.8f}};
inline constexpr TeleportPoint kDriftExit{{-265.2f, 434.6f, 165.9f}, {0, 0.2f, 0, -1}};
inline constexpr TeleportPoint kStraight{{-267.4f, 433.7f, 177.4f}};
inline constexpr TeleportPoint kEarlyDriftExit{{-265.3f, 434.7f, 162.4f}, {0, 0.3f, 0, -1}};
inline constexpr TeleportPoint kEarlyStraight{{-268.4f, 433.9f, 175}};
inline constexpr TeleportPoint kRetry{{-265.563f, 434.49f, 177.42f}};
inline constexpr TeleportPoint kBeforeRamp{{-266.5f, 432.2f, 195.6f}};
inline constexpr TeleportPoint kBoostStart{{-264.2f, 413.2f, 295.3f}};
inline constexpr TeleportPoint kAfterLanding{{-264, 413.2f, 301.4f}};
inline constexpr TeleportPoint kValleyBend{{-268.2f, 413.7f, 317.1f}, {-0.1f, -0.3f, 0.1f, 1}};
inline constexpr TeleportPoint kValleyEnd{{-285.6f, 414.6f, 358.1f}, {0, 0, -0.1f, 1}};
// A node of the course that faces down the straight before the ramp.
inline constexpr char kStraightHeadingNode[] = "TutoTrigger14RotateInfo";

// Null outside a race.
PlayerUI* Get_Panel();
RiderControll& Get_Rider();
void Set_Paused(bool paused);
// The bike keeps its velocity.
void Progress_Teleport(const TeleportPoint& point);
// Left, right and brake are shown, jump and boost hidden.
void Set_FirstButtons();
// The boost is always switched off.
void Set_ButtonsAble(bool steeringAndBrake, bool jump);

}  // namespace race_controls
}  // namespace game
