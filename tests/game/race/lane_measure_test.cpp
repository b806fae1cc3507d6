#include <gtest/gtest.h>

#include "engine/scene/run.h"
#include "game/race/camera/lane_measure.h"
#include "support/laid_lane.h"

namespace game {
namespace {

constexpr float kAhead = 22;

// The heading of the stretch of `lane` from `along` to kAhead metres on.
float WayHeading(const WaypointCircuit& lane, float along) {
  const Vec3 way = lane.PointAt(along + kAhead).position - lane.PointAt(along).position;
  return Degrees(std::atan2(way.x, way.z));
}

// A metre to the right of his lane, as a racer seldom rides on its line.
Vec3 RiderAt(const WaypointCircuit& lane, float along) {
  const RoutePoint point = lane.PointAt(along);
  return point.position + Cross(point.direction, kUp);
}

TEST(LaneMeasure, FindsTheRiderWhereverHeRidesOrIsPut) {
  const engine::Run run;
  const WaypointCircuit& lane = LayLane(Vec3(0), {{40, 0}, {60, 90}, {40, -150}, {80, 0}}, 8);
  LaneMeasure measure;
  // The most by which the way ahead, as measured, misses the lane's over a ride at 50 km/h; a put is a ride of a frame.
  const auto worstMiss = [&](float from, float to) {
    const float step = (to > from ? 1 : -1) * 14.0f / kFramesPerSecond;
    float worst = 0;
    for (float along = from; along == from || (to - along) * step > 0; along += step) {
      measure.Progress_Follow(lane, RiderAt(lane, along));
      worst = std::max(worst, std::abs(DeltaAngle(WayHeading(lane, along), measure.Get_WayHeading(kAhead))));
    }
    return worst;
  };
  EXPECT_LT(worstMiss(5, 90), 0.5f) << "into and through the bend";
  EXPECT_LT(worstMiss(90, 50), 0.5f) << "backwards";
  EXPECT_LT(worstMiss(170, 170), 0.5f) << "put on ahead";
  EXPECT_LT(worstMiss(15, 15), 0.5f) << "put back at a save point";
  EXPECT_LT(worstMiss(15, 120), 0.5f) << "and on again";
}

TEST(LaneMeasure, EasesAcrossToTheLaneThatTheRaceMovesHimTo) {
  const engine::Run run;
  // Two lanes that part round an island and meet again; the rider keeps between them.
  const WaypointCircuit& left = LayLane(Vec3(-1, 0, 0), {{40, 0}, {30, -12}, {30, 24}, {30, -12}, {40, 0}}, 8);
  const WaypointCircuit& right = LayLane(Vec3(1, 0, 0), {{40, 0}, {30, 12}, {30, -24}, {30, 12}, {40, 0}}, 8);
  const auto riderAt = [&](float along) {
    return Mix(left.PointAt(along).position, right.PointAt(along).position, 0.5f);
  };
  const auto rightWay = [&](float along) { return WayHeading(right, right.Locate(riderAt(along))); };
  constexpr float kStep = 14.0f / kFramesPerSecond;
  LaneMeasure measure;
  float along = 0;
  for (; along < 55; along += kStep) measure.Progress_Follow(left, riderAt(along));
  float heading = measure.Get_WayHeading(kAhead);
  ASSERT_GT(std::abs(DeltaAngle(heading, rightWay(along))), 15) << "the lanes part";

  // The race finds him nearer the other lane.
  float steepest = 0;
  for (int frame = 0; frame <= kFramesPerSecond; ++frame, along += kStep) {
    measure.Progress_Follow(right, riderAt(along));
    steepest = std::max(steepest, std::abs(DeltaAngle(std::exchange(heading, measure.Get_WayHeading(kAhead)),
                                                      measure.Get_WayHeading(kAhead))));
  }
  EXPECT_LT(steepest, 1) << "degrees in a frame";
  EXPECT_NEAR(DeltaAngle(rightWay(along - kStep), heading), 0, 0.5f) << "on the new lane after a second";
}

}  // namespace
}  // namespace game
