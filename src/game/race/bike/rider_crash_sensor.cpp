#include "game/race/bike/rider_crash_sensor.h"

#include "game/race/bike/rider_controll.h"
#include "game/race/race_layers.h"

namespace game {
namespace {

// In metres a second, straight into the thing. At 17 m/s a wall has to be met at more than 35 degrees.
constexpr float kHardWallHit = 10, kHardObstacleHit = 5;
constexpr float kFrontHalfAngle = 25;

RiderCrashSide Get_SideFacing(Vec3 localDirection) {
  const float bearing = Degrees(std::atan2(localDirection.x, localDirection.z));
  if (std::abs(bearing) <= kFrontHalfAngle) return RiderCrashSide::CrashSide_Front;
  return bearing > 0 ? RiderCrashSide::CrashSide_Right : RiderCrashSide::CrashSide_Left;
}

}  // namespace

void RiderCrashSensor::Progress_Sense(const Collision& collision) {
  if (collision.other.Body() || std::abs(collision.normal.y) >= kSteepestGround) return;
  const bool isWall = collision.other.GetNode().tag != race_tag::kObstacle;
  if (collision.impactSpeed < (isWall ? kHardWallHit : kHardObstacleHit)) return;
  if (Get_SideFacing(Inverse(GetNode().Rotation()) * -collision.normal) != crashSide) return;
  GetNode().GetInParents<RiderControll>()->Progress_RiderCrash(crashSide, isWall);
}

}  // namespace game
