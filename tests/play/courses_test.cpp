// Every course is ridden to its end.
#include "content/courses/course_plan.h"
#include "game/race/bike/rider_controll.h"
#include "game/race/cragfall_rider.h"
#include "playtest/sight_line.h"
#include "support/course_races.h"
#include "support/play_fixture.h"

namespace playtest {

void PrintTo(const CourseRace& race, std::ostream* out) { *out << race.course; }

namespace {

class EveryCourse : public PlayTest, public testing::WithParamInterface<CourseRace> {
 protected:
  // The race's figures once the last rival has had its time.
  Json Ride(const std::string& race, const std::string& bot) {
    session.reset();
    Launch();
    Do("until reachable Button_LoadNextScene\nrace " + race + "\nuntil stat race.riding == true within 60");
    // Not for a single frame does a sign, a tree or a rock stand solid between the camera and the rider.
    EXPECT_EQ(Do("ride " + bot)["hidden_frames"], 0) << bot;
    Do("wait 11");
    const Json figures = Stats()["race"];
    EXPECT_EQ(figures["course"], GetParam().course);
    EXPECT_EQ(figures["respawns"], 0);
    return figures;
  }
};

TEST_P(EveryCourse, ANoviceOnTheFirstBikeGetsDownAloneAndRivalsNeverFall) {
  const Json alone = Ride("free " + GetParam().course, "novice");
  EXPECT_TRUE(alone["finished"]);
  EXPECT_GT(alone["clock_ms"], 60000);
  EXPECT_LT(alone["clock_ms"], 120000);

  const Json race = Ride(GetParam().race, "expert");
  for (const Json& rival : race["rivals"]) EXPECT_EQ(rival["respawns"], 0);
}

INSTANTIATE_TEST_SUITE_P(, EveryCourse, testing::ValuesIn(CourseRaces()), testing::PrintToStringParamName());

using GapJump = PlayTest;

TEST_F(GapJump, ARiderWhoFallsInIsPutBackFarEnoughToClearIt) {
  const content::CoursePlan plan = content::ReadCoursePlan("World_9");
  const Vec3 brakingPoint = plan.trail.Point(plan.ramps[0].lip - 18);
  Launch();
  Do("until reachable Button_LoadNextScene\nrace free World_9\nuntil stat race.riding == true within 60");
  Do(fmt::format("ride novice until stat race.position.2 > {}", brakingPoint.z));
  Do("hold brakeTouchBtn\nuntil stat race.speed < 12\nrelease brakeTouchBtn\nuntil stat race.respawns == 1");
  Do("ride novice\nexpect stat race.finished == true\nexpect stat race.respawns == 1");
}

// The rider's bones are posed only for a picture: the count must aim at them as drawn even in a frame that is not.
using HiddenRider = PlayTest;

TEST_F(HiddenRider, IsAimedAtAsHeIsDrawnWhetherTheFrameIsDrawnOrNot) {
  Launch();
  Do("until reachable Button_LoadNextScene\nrace boss 29000010\nuntil stat race.riding == true within 60");
  Do("ride novice until stat race.clock_ms > 20000");
  auto& rider =
      dynamic_cast<RiderControll&>(*CragfallRider::Instance()->GetPlayerData(PlayerNum::Player_Num1)->GetRider());
  const std::vector<Vec3> undrawn = SightPoints(rider);
  session->Draw();
  const std::vector<Vec3> drawn = SightPoints(rider);
  ASSERT_EQ(undrawn.size(), 4);
  ASSERT_EQ(drawn.size(), undrawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_LT(Distance(undrawn[i], drawn[i]), 0.001f) << "point " << i;
}

}  // namespace
}  // namespace playtest
