/*
 * Tests courses on three levels: the parser with its refusals and its geometry, the layout of the
 * shipped plans, and the nodes built from a plan. The built course is probed with raycasts and
 * with colliders put in a rider's way, so those tests see what the physics sees. They need the run
 * to step before the scene answers.
 */
#include "content/courses/course.h"

#include <gmock/gmock.h>

#include "content/courses/landscape.h"
#include "content/courses/race_parts.h"
#include "engine/animation/animator.h"
#include "engine/core/data_file.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/race/course/course_map_info.h"
#include "game/race/course/see_through_prop.h"
#include "game/race/course/spectators.h"
#include "game/race/race_layers.h"

namespace content {
namespace {

TEST(CourseFile, AFaultIsRefusedWithItsLine) {
  const std::pair<std::string, std::string> kCases[] = {
      {"straight 40", "Bad.course:1: .*before \"start\""},
      {"start\nleft 90 4", ":2: 4 is not within"},
      {"start\nstraight 40 slop 3", ":2: .*slop"},
      {"scatter pien 3", ":1: unknown prop \"pien\""},
      {"start\njump 40", ":2: 40 is not within"},
      {"start\nfinish\nstraight 40", ":3: .*finished already"},
      {"start\nstraight 40", "no \"finish\""},
  };
  for (const auto& [text, message] : kCases) {
    try {
      ParseCoursePlan("Bad", text);
      // Reached only if the parser throws nothing. The loop goes on, so one accepted text does not
      // hide the others.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), testing::ContainsRegex(message));
    }
  }
}

TEST(CourseFile, TheTrailPassesThroughGivenPoints) {
  const CoursePlan plan = ParseCoursePlan("Fixed", R"(start -200 440 100 heading -60
      to -265 434 166 heading 0
      to -266 430 220
      trigger Hint 20
      finish)");
  EXPECT_LT(Distance(plan.trail.Point(plan.start), {-200, 440, 100}), 0.1f);
  const TrailSpot spot = plan.trail.Locate({-265, 166});
  // Looser than at the start, as the curve may pass an inner point at a small distance.
  EXPECT_LT(Distance(plan.trail.Point(spot.station), {-265, 434, 166}), 0.4f);
  // The trigger's 20 counts from where the last piece begins, here the point at z 166, and not
  // from that piece's end at z 220.
  EXPECT_NEAR(plan.triggers.at(0).station, spot.station + 20, 1);
}

// What a course's author can get wrong without the file being refused.
TEST(ShippedCourses, AreLaidOutSoundly) {
  for (const std::string& name : CourseNames()) {
    SCOPED_TRACE(name);
    const CoursePlan plan = ReadCoursePlan(name);
    const Trail& trail = plan.trail;
    const Landscape land(plan);
    for (const LandFacet& facet : land.Facets()) {
      const TrailSpot spot = trail.Locate(Flat(facet.center));
      // Ground near the edge may rise above the trail, and the last 4 at either end are left out.
      if (spot.beyond > -kVergeWidth || spot.station < 4 || spot.station > trail.Length() - 4) continue;
      const auto& [a, b, c] = facet.corners;
      // The highest of the ground and the water at the three corners has to stay below the trail
      // at the same lateral, so one comparison finds both faults.
      EXPECT_LT(std::max({facet.center.y, a->water, b->water, c->water}), trail.Point(spot.station, spot.lateral).y)
          << "buried or flooded at " << spot.station;
    }
    for (float station = 0; station < trail.Length(); station += 4) {
      // Stations less than 90 apart along the trail are close by nature and are not compared.
      // Heights are dropped, so a trail that crosses over itself on a bridge fails too.
      for (float other = station + 90; other < trail.Length(); other += 4) {
        // An assertion that ends the test, since one crossing would otherwise be reported for many
        // pairs.
        ASSERT_GT(Length(Flat(trail.Point(station) - trail.Point(other))), 30) << "meets itself at " << station;
      }
    }
    for (const Ramp& ramp : plan.ramps) {
      // Looks 64 ahead on the level from the lip and wants to be within 1 of the trail's middle
      // there, so the trail has to run on straight behind a jump.
      EXPECT_LT(
          std::abs(trail.Locate(Flat(trail.Point(ramp.lip) + trail.LevelFacing(ramp.lip) * kForward * 64.0f)).lateral),
          1)
          << "no room to land after " << ramp.lip;
    }
    for (const Placed& placed : plan.placed) {
      // Scenery with an obstacle radius of 0 never enters this loop.
      for (int lane = 0; placed.obstacleRadius > 0 && lane < kLanes; ++lane) {
        // An obstacle of radius 3 needs more than 5 between its middle and that of each lane.
        EXPECT_GT(std::abs(LaneLateral(plan, lane, placed.station) - placed.lateral), placed.obstacleRadius + 2)
            << "a lane hits the obstacle at " << placed.station;
      }
    }
  }
}

// Builds one small course with a bend, a gap and an obstacle. The order of the members matters:
// the run has to exist before any node is created, and the plan before the course is built from
// it.
class BuiltCourse : public testing::Test {
 protected:
  // Tells an untagged collider, which gives an empty string, from no hit within 60, which gives
  // "nothing".
  std::string TagHit(Vec3 from, Vec3 direction) {
    const auto hit = Raycast({from, direction}, 60);
    return hit ? hit->collider->GetNode().tag : "nothing";
  }

  engine::Run run;
  const CoursePlan plan = ParseCoursePlan(
      "Small", "start width 10\nright 90 30 slope 10\njump 120 gap 12\nstraight 60\nobstacle rock 30 3\nfinish");
  Node& course = BuildCourse(CreateNode("Scene"), plan);
};

TEST_F(BuiltCourse, HoldsRidersInAndCatchesThoseWhoFall) {
  run.Step();
  const Trail& trail = plan.trail;
  for (float station = plan.start; station < plan.goal; station += 3) {
    const bool overGap = trail.RowAt(station).style.surface == Surface::Gap;
    // Looking down from 3 above, the ray meets the untagged trail, or the reset plane where the
    // trail has a gap.
    ASSERT_EQ(TagHit(trail.Point(station + 0.1f, -2) + kUp * 3.0f, -kUp), overGap ? race_tag::kResetPlane : "")
        << station;
    // Started below the surface, so the reset plane is shown to lie under solid trail as well.
    ASSERT_EQ(TagHit(trail.Point(station) - kUp, -kUp), race_tag::kResetPlane) << station;
    for (const float side : {-1.0f, 1.0f}) {
      // Tested 12 above the trail, so that the walls hold a rider who is in the air.
      ASSERT_EQ(TagHit(trail.Point(station) + kUp * 12.0f, trail.RowAt(station).right * side), race_tag::kTrailWall)
          << station;
    }
  }
  EXPECT_EQ(TagHit(trail.Point(plan.placed[0].station) + kUp, trail.RowAt(plan.placed[0].station).right),
            race_tag::kObstacle);
  for (const Node* point : course.FindChild("SavePoints")->Children()) {
    // Positive before the lip and negative behind it. A respawn needs more than 60 of run-up, or
    // has to lie more than 16 past the lip, which is clear of the gap of 12.
    const float toLip = plan.ramps[0].lip - trail.Locate(Flat(point->Position())).station;
    EXPECT_TRUE(toLip > 60 || toLip < -16) << "a respawn " << toLip << " m before the gap could never clear it";
  }
}

TEST_F(BuiltCourse, SpectatorsCheerThePlayerOnceTheRaceIsOn) {
  CreateNode("Eye").Add<Camera>().GetNode().SetPosition({0, 0, -50});
  run.StepSeconds(2);
  const auto& point = *course.GetInTree<NPCCheerPoint>();
  // How many of those who heed a cheer point cheer after that collider has passed it.
  const auto cheerersAfter = [&](const std::string& collider) {
    // The calls differ in nothing but the node's name, so the name alone decides who is cheered.
    Node& node = CreateNode(collider);
    node.SetPosition(point.GetNode().ToWorld({0, 2, 1}));
    node.Add<Rigidbody>();
    node.Add<SphereCollider>(0.5f);
    run.StepSeconds(1.2f);
    node.Destroy();
    run.Step();
    return std::count_if(point.cheerNpcList.begin(), point.cheerNpcList.end(), [](const Handle<NPC>& npc) {
      return npc->GetNode().Get<Animator>()->State().name.find("cheer") != std::string::npos;
    });
  };
  // The two refusals come before the player's pass, as cheering left over from it would be
  // counted.
  EXPECT_EQ(cheerersAfter("GoalColliderRider"), 0);
  CourseMapInfo::Instance()->onGameStart.Emit();
  EXPECT_EQ(cheerersAfter("Rival"), 0);
  // The flag wavers are on the list too, but are not expected in a cheering state.
  const auto flagWavers = std::count_if(point.cheerNpcList.begin(), point.cheerNpcList.end(),
                                        [](const Handle<NPC>& npc) { return dynamic_cast<NPC01*>(npc.Get()); });
  EXPECT_EQ(cheerersAfter("MyGoalColliderRider2"), std::ssize(point.cheerNpcList) - flagWavers);
}

TEST(Scenery, NothingGrowsUpThroughABridge) {
  engine::Run run;
  // The reeds may grow from 0 to 12 off the middle of a trail 10 wide, so without a check some
  // would come up through the bridge.
  const CoursePlan plan = ParseCoursePlan(
      "Reedy", "start width 10\nscatter reeds 60 range 0 12\nstraight 40\nbridge 60 dry\nstraight 40\nfinish");
  BuildCourse(CreateNode("Scene"), plan);
  int beside = 0, through = 0;
  for (const SeeThroughProp* reeds : FindComponents<SeeThroughProp>()) {
    const TrailSpot spot = plan.trail.Locate(Flat(reeds->bounds.Center()));
    if (!plan.trail.RowAt(spot.station).style.raised) continue;
    // Only reeds along raised stretches get here, and each counts as either under the bridge or
    // next to it.
    ++(std::abs(spot.lateral) < plan.trail.HalfWidth(spot.station) ? through : beside);
  }
  // Guards against a pass for want of reeds.
  EXPECT_GT(beside, 0);
  EXPECT_EQ(through, 0);
}

}  // namespace
}  // namespace content
