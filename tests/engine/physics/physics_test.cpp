/*
 * Builds small scenes in code, advances them by a counted number of frames and compares positions,
 * speeds, ray distances and contact messages with values worked out by hand. The fixture owns the
 * run, so each test starts with a fresh scene that the helpers fill. Recorder, added to a node,
 * turns contact callbacks into strings whose order can be compared. Sixty steps make one second,
 * on which the expected figures rest.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/walking_controller.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/debug_lines.h"
#include "support/proving_ground.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Names are kept as text, so a record outlives the node it tells of; blow holds just the latest
// hit.
struct Recorder : Component, ContactListener {
  void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.GetNode().name); }
  void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.GetNode().name); }
  void OnCollision(const Collision& collision) override {
    heard.push_back("hit " + collision.other.GetNode().name);
    blow = collision.normal * collision.impactSpeed;
  }
  std::vector<std::string> heard;
  Vec3 blow{0};
};

Collider& AddBox(std::string name, Vec3 position, Vec3 size) {
  Node& node = CreateNode(std::move(name));
  node.SetPosition(position);
  return node.Add<BoxCollider>(size);
}

Rigidbody& AddBall(Vec3 position, Vec3 velocity = Vec3(0), bool useGravity = false) {
  Node& node = CreateNode("Ball");
  node.SetPosition(position);
  node.Add<SphereCollider>(0.25f);
  auto& body = node.Add<Rigidbody>();
  body.useGravity = useGravity;
  body.SetVelocity(velocity);
  return body;
}

class Physics : public testing::Test {
 protected:
  // Qualified because testing::Test has a member function named Run, which an unqualified name
  // would find first.
  engine::Run run;
};

TEST_F(Physics, EachForceModeActsOnce) {
  // With a push of 60, a mass of 2 and a step of 1/60 s, Force gives 60 / 2 / 60 = 0.5,
  // Acceleration 60 / 60 = 1, Impulse 60 / 2 = 30 and VelocityChange the full 60.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                               {ForceMode::Acceleration, 1},
                                               {ForceMode::Impulse, 30},
                                               {ForceMode::VelocityChange, 60}};
  for (const auto& [mode, expected] : cases) {
    Rigidbody& body = CreateNode("Body").Add<Rigidbody>();
    body.mass = 2;
    body.AddForce({60, 0, 0}, mode);
    // A push that stayed on for all three steps would show here: Force would end at 1.5.
    run.Step(3);
    EXPECT_NEAR(body.Velocity().x, expected, 1e-4f);
  }
}

TEST_F(Physics, FrozenAxesHoldAndAFrozenBodyIsAnObstacle) {
  Rigidbody& level = AddBall({0, 5, 0}, {0, 0, 4}, true);
  level.frozen.position.y = true;
  Rigidbody& post = AddBall({0, 5, 2}, {1, 1, 1}, true);
  post.frozen = FrozenAxes::All();
  // Unhindered, level would travel 4 m in this second. It stops at z = 1.5, where the two radii of
  // 0.25 meet in front of the post.
  run.Step(60);
  EXPECT_EQ(post.GetNode().Position(), Vec3(0, 5, 2));
  EXPECT_LT(Distance(level.GetNode().Position(), {0, 5, 1.5f}), 0.05f);

  post.frozen = {};
  run.Step(30);
  EXPECT_LT(post.GetNode().Position().y, 4);
}

TEST_F(Physics, ABodyTurnedByHandEveryFrameRestsOnTheGround) {
  AddFlatGround();
  Node& crate = AddBox("Crate", {3, 2, 3}, Vec3(1)).GetNode();
  auto& body = crate.Add<Rigidbody>();
  for (int frame = 0; frame < 300; ++frame) {
    // Setting the rotation by hand each frame must neither cancel the fall nor keep the crate from
    // settling at half its height.
    crate.SetEuler({0, frame * 3.0f, 0});
    run.Step();
  }
  EXPECT_LT(Distance(crate.Position(), {3, 0.5f, 3}), 0.4f);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);
  EXPECT_LT(body.Speed(), 0.1f);
}

TEST_F(Physics, AThinWallStopsAFastBodyAndBothHearOfIt) {
  Recorder& wall = AddWall(10).Add<Recorder>();
  Node& ball = AddBall({0.3f, 1, 0}, {70, 0, 0}).GetNode();
  Recorder& recorder = ball.Add<Recorder>();
  // At 70 m/s the ball covers about 1.17 m a step, over twice its diameter, so looking only at
  // where steps end could miss the wall. It stops one radius short of x = 10.
  run.Step(30);
  EXPECT_NEAR(ball.Position().x, 9.75f, 0.05f);
  EXPECT_THAT(recorder.heard, ElementsAre("hit Wall"));
  EXPECT_LT(Distance(recorder.blow, {-70, 0, 0}), 0.1f);
  EXPECT_LT(Distance(wall.blow, {70, 0, 0}), 0.1f);
}

TEST_F(Physics, AThinTriggerFiresOnceAtAnySpeed) {
  // The speed doubles as the x of the lane, which keeps the pairs apart. Ball and gate overlap
  // along 0.51 m of travel, but at 54 and 75 a step covers 0.9 and 1.25 m and can jump the whole
  // gate.
  for (float speed : {5.0f, 27.0f, 54.0f, 75.0f}) {
    Recorder& gate = AddBox("Gate", {speed, 0, 3}, {2, 2, 0.01f}).SetTrigger().GetNode().Add<Recorder>();
    Recorder& ball = AddBall({speed, 0, 0}, {0, 0, speed}).GetNode().Add<Recorder>();
    run.Step(60);
    EXPECT_THAT(gate.heard, ElementsAre("enter Ball", "exit Ball")) << speed;
    EXPECT_THAT(ball.heard, ElementsAre("enter Gate", "exit Gate")) << speed;
  }
}

TEST_F(Physics, ALeapByHandSetsOffNothingOnTheWay) {
  Recorder& gate = AddBox("Gate", {0, 0, 3}, Vec3(1)).SetTrigger().GetNode().Add<Recorder>();
  Node& ball = AddBall(Vec3(0)).GetNode();
  run.Step();
  ball.SetPosition({0, 0, 6});
  run.Step();
  EXPECT_THAT(gate.heard, IsEmpty());
}

TEST_F(Physics, ASensorReportsToItsNodeAndItsBodyWhatItsLayerMeets) {
  AddBox("Plane", {0, 2, 2}, Vec3(1));
  AddBox("Ghost", {0, 2, 4}, Vec3(1)).GetNode().layer = 5;
  AddBox("Ghost", {0, 0, 4}, Vec3(1)).GetNode().layer = 5;
  // One Ghost lies in the sensor's path and must raise no message; the other lies in the ball's
  // path and must not stop it.
  SetLayersMeet(0, 5, false);
  Node& ball = AddBall(Vec3(0), {0, 0, 6}).GetNode();
  Node& sensor = ball.AddChild("Sensor", {0, 2, 0});
  sensor.Add<SphereCollider>(0.2f).SetTrigger();
  Recorder &atSensor = sensor.Add<Recorder>(), &atBody = ball.Add<Recorder>();
  run.Step(60);
  EXPECT_THAT(atSensor.heard, ElementsAre("enter Plane", "exit Plane"));
  EXPECT_EQ(atBody.heard, atSensor.heard);
  EXPECT_NEAR(ball.Position().z, 6, 0.01f);
}

TEST_F(Physics, CollidersMayGoWhileTheyTouch) {
  Node& ground = AddFlatGround();
  Node& zone = AddBox("Zone", Vec3(0), Vec3(4)).SetTrigger().GetNode();
  Node& ball = AddBall({0, 0.25f, 0}, Vec3(0), true).GetNode();
  Recorder& recorder = ball.Add<Recorder>();
  run.Step(10);
  // Both colliders go while the ball touches them. No exit from the destroyed zone is expected,
  // and the ball must fall once its support is inactive.
  zone.Destroy();
  ground.SetActive(false);
  run.Step(30);
  EXPECT_LT(ball.Position().y, -0.5f);
  EXPECT_THAT(recorder.heard, testing::UnorderedElementsAre("hit Terrain", "enter Zone"));
}

TEST_F(Physics, RaysFindTheNearestColliderThatTheFilterAllows) {
  Node& self = AddBall(Vec3(0)).GetNode();
  AddBox("Waypoint", {0, 0, 2}, Vec3(1)).GetNode().layer = kIgnoreRaysLayer;
  AddBox("Zone", {0, 0, 4}, Vec3(1)).SetTrigger();
  AddBall({0, 0, 6});
  Node& rock = AddBox("Rock", {0, 0, 9}, Vec3(1)).GetNode();
  rock.SetLocalScale(Vec3(2));
  // Distances run from z = -1 to the near face: the Ball at 6 less its radius gives 6.75, and the
  // Rock, doubled by its scale, has its face at 8 and gives 9. The default filter passes over
  // Waypoint and Zone.
  const auto first = [&](QueryFilter filter, float reach = 20) {
    // The ray starts behind self, which would otherwise be the nearest hit.
    filter.ignore = &self;
    const auto hit = Raycast({{0, 0, -1}, kForward}, reach, filter);
    return hit ? fmt::format("{} {:.2f}", hit->collider->GetNode().name, hit->distance) : "nothing";
  };
  EXPECT_EQ(first({}), "Ball 6.75");
  EXPECT_EQ(first({}, 6), "nothing");
  EXPECT_EQ(first({.layers = kAllLayers}), "Waypoint 2.50");
  EXPECT_EQ(first({.triggers = true}), "Zone 4.50");
  EXPECT_EQ(first({.bodies = false}), "Rock 9.00");
  rock.SetPosition({0, 0, 15});
  run.Step();
  EXPECT_EQ(first({.bodies = false}), "Rock 15.00");
}

TEST_F(Physics, AResizedBoxIsMetAtItsNewSizeAndPlaceAtOnce) {
  struct Change {
    Vec3 size, center;
    float reach;
  };
  // Each change shows before the next step, as the next frame's queries expect.
  const Change changes[] = {
      {{1, 1, 3}, Vec3(0), 3.5f}, {{1, 1, 3}, {0, 0, -1}, 2.5f}, {{1, 1, 0.01f}, {0, 0, -1}, 3.995f}};
  for (const bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "trigger" : "solid");
    Node& node = CreateNode("Zone");
    node.SetPosition({0, 0, 4});
    auto& box = node.Add<BoxCollider>();
    box.SetTrigger(trigger);
    const auto reach = [trigger] {
      const auto hit = Raycast({{0, 0, -1}, kForward}, 20, {.triggers = trigger, .bodies = false});
      return hit ? hit->distance : -1;
    };
    EXPECT_NEAR(reach(), 4.5f, 1e-4f);
    run.Step();
    // The ray starts at z = -1 and the node is at 4. A depth of 3 puts the near face at 2.5, a
    // reach of 3.5; a centre of -1 makes that 2.5; a depth of 0.01 then gives 3.995.
    for (const Change& change : changes) {
      box.SetSize(change.size);
      box.SetCenter(change.center);
      EXPECT_NEAR(reach(), change.reach, 1e-3f) << &change - changes;
    }
    const LogCapture log;
    // The error comes once, not again at the step, and the ray then finds no box, not even at the
    // old size.
    box.SetSize(Vec3(INFINITY));
    run.Step();
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(reach(), -1);
    node.Destroy();
    run.Step();
  }
}

TEST_F(Physics, ATriggerThatGrowsOverABodyIsEnteredAndLeft) {
  Node& node = CreateNode("Zone");
  node.SetPosition({0, 0, 4});
  auto& zone = node.Add<BoxCollider>();
  zone.SetTrigger();
  Recorder& ball = AddBall({0, 0, 8}).GetNode().Add<Recorder>();
  run.Step();
  zone.SetSize({1, 1, 10});
  run.Step();
  zone.SetSize(Vec3(1));
  run.Step();
  EXPECT_THAT(ball.heard, ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(Physics, ABodyRestsOnItsResizedBox) {
  AddFlatGround();
  auto& crate = static_cast<BoxCollider&>(AddBox("Crate", {0, 1, 0}, Vec3(1)));
  crate.GetNode().Add<Rigidbody>();
  run.Step(60);
  EXPECT_NEAR(crate.GetNode().Position().y, 0.5f, 0.03f);
  crate.SetSize({1, 3, 1});
  // The box now reaches 0.5 - 1.5 = -1 below the node, so the body has to rise from 0.5 to 1.
  crate.SetCenter({0, 0.5f, 0});
  run.Step(60);
  EXPECT_NEAR(crate.GetNode().Position().y, 1, 0.03f);
}

TEST_F(Physics, ASphereFindsWhatReachesIntoItNearestFirst) {
  Collider* ground = AddFlatGround().Get<Collider>();
  Collider& near = AddBox("Near", {1, 4, 0}, Vec3(1)).SetTrigger();
  Collider& far = AddBox("Far", {5.4f, 4, 0}, Vec3(1));
  AddBox("Corner", {4.5f, 4, 4.5f}, Vec3(1));
  std::vector<Collider*> found;
  OverlapSphere({0, 4, 0}, 5, found);
  // Sorted by distance to the surface: Near 0.5, ground 4, Far 4.9. The closest point of Corner,
  // (4, 4, 4), is 5.66 away, outside the sphere though inside the cube around it.
  EXPECT_THAT(found, ElementsAre(&near, ground, &far));
}

TEST_F(Physics, AWalkerCrossesTheFloorAndSlidesAlongAWall) {
  AddFlatGround();
  AddBox("Rug", {0, 0.05f, 1}, {2, 0.1f, 1});
  AddBox("Wall", {1.5f, 1, 0}, {1, 2, 20});
  auto& walker = CreateNode("Walker").Add<WalkingController>();
  EXPECT_FALSE(walker.Move({0, 0, 2}));
  // Move acts at once, without a step. The 4 m asked for along x end 0.25 short of the wall's face
  // at x = 1, while the 2 m along z are covered in full.
  for (int i = 0; i < 50; ++i) walker.Move({0.08f, 0, 0.04f});
  EXPECT_LT(Distance(walker.GetNode().Position(), {0.75f, 0, 4}), 0.05f);
  EXPECT_FALSE(walker.Move({-0.5f, 0, 0}));
}

TEST_F(Physics, AnInterpolatedBodyMovesOnEveryFrameOfSlowTime) {
  Rigidbody& ball = AddBall(Vec3(0), {6, 0, 0});
  ball.interpolate = true;
  SetTimeScale(0.25f);
  for (int frame = 1; frame <= 10; ++frame) {
    run.Step();
    // Each frame shows its share: 6 m/s * 0.25 / 60 = 0.025 m.
    EXPECT_NEAR(ball.GetNode().Position().x, frame * 0.025f, 1e-5f);
  }
}

TEST_F(Physics, WhatIsNotFiniteIsLoggedAndDropped) {
  AddFlatGround();
  Rigidbody& body = AddBall({1, 0.35f, 1}, Vec3(0), true);
  Node& ball = body.GetNode();
  auto& wheel = ball.Add<WheelCollider>();
  run.Step();
  const Vec3 bad(0, std::nanf(""), 0);
  const std::function<void()> faults[] = {
      [&] { body.AddForce(bad); },
      [&] { body.AddTorque(bad, ForceMode::Impulse); },
      [&] { body.SetVelocity(Vec3(INFINITY)); },
      [&] { ball.SetPosition(bad); },
      [&] { ball.SetEuler(bad); },
      [&] { wheel.motorTorque = bad.y; },
      [&] { AddBox("Lost", bad, Vec3(1)); },
      [&] {
        Raycast({bad, kUp}, 1);
      },
      [&] {
        CreateNode("Torn").Add<MeshCollider>(std::vector<Vec3>(3), std::vector<std::uint32_t>{0, 1, 3});
      },
  };
  for (const auto& fault : faults) {
    const LogCapture log;
    fault();
    // Three steps, so that a bad value that lingers and is reported again would raise the count
    // above one.
    run.Step(3);
    EXPECT_EQ(log.errors.size(), 1u) << &fault - faults;
    // A NaN position fails this too, as comparisons with NaN are false. It ends the test because
    // later faults use the same ball.
    ASSERT_LT(Distance(ball.Position(), {1, 0.35f, 1}), 0.05f) << &fault - faults;
  }
}

TEST_F(Physics, DebugLinesShowCollidersAndWheels) {
  auto& wheel = AddBall(Vec3(0)).GetNode().Add<WheelCollider>();
  auto& lines = RunWide<DebugLines>();
  lines.enabled = true;
  const std::size_t withWheel = lines.Collect().size();
  wheel.SetEnabled(false);
  const std::size_t without = lines.Collect().size();
  EXPECT_LT(without, withWheel);
  AddBox("Rock", Vec3(9), Vec3(1));
  EXPECT_EQ(lines.Collect().size(), without + 12);
}

}  // namespace
}  // namespace engine
