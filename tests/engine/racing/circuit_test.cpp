/*
 * Checks the distance along a circuit and what relies on it: the tracker that follows a racer, the
 * mover that travels a route and the computer bike that laps an oval. A route's distance leads to
 * a point on it, and for a loop it may exceed the length.
 */
#include <gtest/gtest.h>

#include "engine/racing/spline_mover.h"
#include "support/lapping_bike.h"
#include "support/proving_ground.h"

namespace engine {
namespace {

class Circuit : public testing::Test {
 protected:
  // Out along x = 0 and back along x = 10.
  WaypointCircuit& AddHairpin() {
    Node& node = CreateNode("Hairpin");
    for (float z = 0; z <= 50; z += 10) node.AddChild("Out", {0, 0, z});
    for (float z = 50; z >= 0; z -= 10) node.AddChild("Back", {10, 0, z});
    return node.Add<WaypointCircuit>();
  }

  engine::Run run;
};

TEST_F(Circuit, ALoopIsSmoothedAndAnOpenRouteRunsOnPastItsEnd) {
  const WaypointCircuit& ring = AddOval(50, 50, 12);
  // Straight lines between the 12 points would measure about 310.6, outside the tolerance around
  // 314.2, so this holds only for a smoothed curve.
  EXPECT_NEAR(ring.Length(), 2 * kPi * 50, 1);
  EXPECT_NEAR(ring.DistanceOf(*ring.waypoints[3]), ring.Length() / 4, 0.01f);
  EXPECT_NEAR(Length(ring.PointAt(ring.Length() * 2 + 13).position), 50, 0.2f);

  const WaypointCircuit& open = AddHairpin();
  EXPECT_LT(Distance(open.PointAt(open.Length() + 7).position, {10, 0, -7}), 0.01f);
}

TEST_F(Circuit, ATrackerKeepsToItsLegOfAHairpinUntilTheRacerIsPutElsewhere) {
  Node& racer = CreateNode("Racer");
  auto& statistics = racer.Add<RacerStatistics>();
  auto& tracker = racer.Add<ProgressTracker>();
  tracker.circuit = AddHairpin();
  for (float z = 0; z <= 20; z += 0.5f) {
    // The racer drifts to x = 7 at z = 20, nearer to the way back at x = 10 than to its own leg,
    // and must still count as 20 m along the way out.
    racer.SetPosition({z * 0.35f, 0, z});
    run.Step();
  }
  EXPECT_NEAR(tracker.progressDistance, 20, 0.01f);
  EXPECT_LT(Distance(statistics.target->Position(), {0, 0, 24}), 0.01f);

  // A jump of over 10 m, against 0.53 m a step before, makes the tracker find its place anew, with
  // the target 4 m ahead towards falling z.
  racer.SetPosition({10, 0, 10});
  run.Step();
  EXPECT_LT(Distance(tracker.target->Position(), {10, 0, 6}), 0.01f);
  EXPECT_LT(Distance(tracker.target->Forward(), -kForward), 0.01f);
}

TEST_F(Circuit, AMoverArrivesOnce) {
  auto& mover = CreateNode("Mover").Add<SplineMover>();
  int arrivals = 0;
  mover.onArrived.Connect(mover, [&] { ++arrivals; });
  mover.StartMoving(AddHairpin());
  run.StepSeconds(2.5f);
  EXPECT_EQ(mover.WaypointIndex(), 2);
  run.StepSeconds(12);
  EXPECT_EQ(arrivals, 1);
  EXPECT_LT(Distance(mover.GetNode().Position(), {10, 0, 0}), 0.01f);
}

TEST_F(Circuit, AComputerBikeLapsOnItsLine) {
  AddTerrain(60, 4, [](float x, float z) { return std::sin(x / 15) + 0.1f * z - 4; });
  // The ends of this oval have a radius of 18 metres.
  WaypointCircuit& oval = AddOval(90, 40, 40);
  for (float topSpeed : {45.0f, 73.0f}) {
    LappingBike& bike = LappingBike::Place(oval, 0);
    bike.controller.topSpeed = topSpeed;
    const float lapSeconds = oval.Length() / (topSpeed / kSpeedometerScale);
    for (int frame = 0; frame < (2 * lapSeconds + 5) * kFramesPerSecond; ++frame) {
      run.Step();
      // Only the sideways error counts; the projection drops the height, which the terrain sets.
      const Vec3 off = bike.GetNode().Position() - oval.PointAt(bike.tracker.progressDistance).position;
      ASSERT_LT(Length(ProjectOnPlane(off, kUp)), 1.5f) << topSpeed << " at frame " << frame;
    }
    EXPECT_GT(bike.tracker.progressDistance, 2 * oval.Length());
    bike.GetNode().Destroy();
  }
}

}  // namespace
}  // namespace engine
