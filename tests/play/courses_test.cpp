// Every course is ridden to its end.
#include "support/play_fixture.h"

namespace playtest {
namespace {

constexpr int kChapters = 10, kChampion = 29000001;

class EveryCourse : public PlayTest, public testing::WithParamInterface<std::string> {
 protected:
  Json Ride(const std::string& race, const std::string& bot) {
    session.reset();
    Launch();
    Do("until reachable Button_LoadNextScene\nrace " + race + "\nuntil stat race.riding == true within 60\nride " +
       bot);
    const Json figures = Stats()["race"];
    EXPECT_EQ(figures["course"], GetParam());
    return figures;
  }
};

TEST_P(EveryCourse, ANoviceOnTheFirstBikeGetsDownAloneAndRivalsNeverFall) {
  const Json alone = Ride("free " + GetParam(), "novice");
  EXPECT_TRUE(alone["finished"]);
  EXPECT_EQ(alone["respawns"], 0);
  EXPECT_GT(alone["clock_ms"], 60000);

  const int number = std::stoi(GetParam().substr(GetParam().find('_') + 1));
  if (number == kChapters) return;
  const bool isChapter = GetParam().starts_with("Course");
  const Json race =
      Ride(isChapter ? fmt::format("map {} 4", number) : fmt::format("boss {}", kChampion + kChapters - 1 - number),
           "expert");
  Do("wait 11");
  const Json rivals = Stats()["race"]["rivals"];
  for (const Json& rival : rivals) EXPECT_EQ(rival["respawns"], 0);
  EXPECT_EQ(race["respawns"], 0);
}

std::vector<std::string> RacedCourses() {
  std::vector<std::string> names{"World_10"};
  for (int i = 0; i < kChapters; ++i)
    names.insert(names.end(), {fmt::format("Course_{}", i), fmt::format("World_{}", i)});
  return names;
}

INSTANTIATE_TEST_SUITE_P(, EveryCourse, testing::ValuesIn(RacedCourses()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace playtest
