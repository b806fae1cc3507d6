// The few facts of the balance that must never slip. `balance sweep` and `balance career` show all of it.
#include "balance/career.h"
#include "balance/sweep.h"
#include "game/player/campaign.h"
#include "support/play_fixture.h"

namespace balance {
namespace {

using Balance = playtest::PlayTest;

// A newcomer who only steers wins the first race, in company and with every rival in. The expert wins it by far more,
// so that a fast ride of his may leave the slowest rival to retire.
TEST_F(Balance, OnTheFirstStageTheNoviceWinsInCompanyAndTheExpertWinsBySeconds) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    const Heat novice = RideEvent(Event::Stage(1), {.bot = "novice", .startingGear = true, .seed = seed});
    EXPECT_EQ(novice.rank, 1);
    EXPECT_TRUE(novice.rivalTimes.back()) << "the last rival retired";
    EXPECT_GT(novice.company, 0.9f);
    EXPECT_GE(novice.passes, 3);

    const Heat expert = RideEvent(Event::Stage(1), {.startingGear = true, .seed = seed});
    EXPECT_EQ(expert.rank, 1);
    EXPECT_LT(expert.Margin().value_or(INFINITY), 10) << "every rival retired";
  }
}

// The first rivals leave the line behind a new rider who only steers, each at its own pace, and let him win by enough
// that a ride a little worse than his usual still wins.
TEST_F(Balance, OnTheFirstStageTheRivalsLeaveTheLineBehindANewRiderAndApartAndHeWinsByHalfASecond) {
  constexpr std::uint64_t kSeeds = 20;
  int clearWins = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    const Heat novice = RideEvent(Event::Stage(1), {.bot = "novice", .startingGear = true, .seed = seed});
    const auto [slowest, quickest] = std::ranges::minmax(novice.rivalStarts);
    EXPECT_LT(quickest, novice.start) << "a rival left the line quicker than the new rider";
    EXPECT_GT(quickest - slowest, 0.5f) << "the rivals left the line in lockstep";
    EXPECT_EQ(novice.rank, 1);
    clearWins += novice.Margin().value_or(0) >= 0.5f;
  }
  EXPECT_GE(clearWins, kSeeds - 2);
}

// The second chapter opens once every stage of the first has a star, so a newcomer who only steers has to make the
// podium on each of them, and not just on a lucky ride.
TEST_F(Balance, TheNoviceMakesThePodiumOnEachStageOfTheFirstChapterOnFourRidesInFive) {
  constexpr std::uint64_t kSeeds = 10;
  for (int stage = 2; stage <= game::kStagesPerChapter; ++stage) {
    SCOPED_TRACE(Event::Stage(stage).name);
    int podiums = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      podiums += RideEvent(Event::Stage(stage), {.bot = "novice", .seed = seed}).rank <= 3;
    }
    EXPECT_GE(podiums, kSeeds * 4 / 5) << "podiums in " << kSeeds << " rides";
  }
}

TEST_F(Balance, TheUsualGearWinsBySecondsWhereTheStartingGearLoses) {
  for (const Event& event : {Event::Stage(kStageCount - 4), Event::Stage(kStageCount), Event::Rung(kRungCount)}) {
    SCOPED_TRACE(event.name);
    const Heat equipped = RideEvent(event);
    EXPECT_EQ(equipped.rank, 1);
    EXPECT_LT(equipped.Margin().value_or(INFINITY), 7);

    const Heat bare = RideEvent(event, {.startingGear = true});
    EXPECT_EQ(bare.rank, std::ssize(bare.rivalTimes) + 1);
  }
}

TEST_F(Balance, ANewPlayerIsThroughTheFirstChapterOnTheFirstDayWithTheUsualGear) {
  Launch({});
  Career career(*session, "expert");
  while (career.stages.size() < game::kStagesPerChapter && career.Day() == 1) career.Visit();
  ASSERT_GE(career.stages.size(), game::kStagesPerChapter);

  const Milestone& won = career.stages[game::kStagesPerChapter - 1];
  EXPECT_EQ(won.day, 1);
  // The rivals are set against the usual gear, so a newcomer must have about as much by then. The boxes' luck may give
  // him far more: over seeds 1 to 12 the chapter is won with a top speed index of 39 to 69.
  EXPECT_GE(won.gear.speed, UsualGearAtStage(game::kStagesPerChapter).speed - 5);
  EXPECT_GE(won.gear.tricks, 2);
  ASSERT_GE(career.levels.size(), 3);
  EXPECT_LE(career.levels[2].minutes, 15);
  ASSERT_TRUE(career.firstUpgrade);
  EXPECT_LE(career.firstUpgrade->races, 6);
}

}  // namespace
}  // namespace balance
