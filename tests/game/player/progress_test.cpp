/*
 * Plays one rider's progress through the account's own calls and reads the results back. Additions
 * to the statistics counters drive both achievements and daily quests, and claimed rewards show up
 * in the cash or in further counters. Quests are renewed when their list is read on a later day,
 * so the tests first move the clock and then read the list to let the change happen.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/account_fixture.h"

namespace game {
namespace {

using namespace E_STATISTICS_KEY;
using testing::ElementsAre;

using Campaign = ReturningAccountTest;
using Achievements = ReturningAccountTest;

class Quests : public ReturningAccountTest {
 protected:
  // Lets days pass until the draw holds that quest.
  std::shared_ptr<DailyQuestGoal> Draw(int questID) {
    // The clock moves before the first look, so quests already on today's list are passed over.
    // Null after 200 days is taken to mean that the quest is not on offer.
    for (int day = 0; day < 200; ++day) {
      PassDays(1);
      for (const auto& goal : Rider().Get_DailyQuestGoals()) {
        if (goal->questData.id == questID) return goal;
      }
    }
    return nullptr;
  }
};

TEST_F(Campaign, AnyFinishOpensTheNextStageButTheNextChapterNeedsAStarOnEach) {
  ChapterInfoContainer& chapters = Rider().chapterDataContainer;
  ChapterData& first = Rider().Get_ChapterDataFromIndex(0);
  EXPECT_EQ(first.Get_NotClearMapIndex(), 4);
  first.Set_ChapterUnlock();
  // Stage 2 is finished without a star. That opens stage 3 but leaves 2 as the first stage not
  // cleared, which keeps chapter 1 locked.
  for (int stage = 0; stage < 5; ++stage) Rider().Set_ChapterClear(0, stage, stage == 2 ? 0 : 3);
  EXPECT_TRUE(first.stageDataList[3].unlockData.unlock);
  EXPECT_EQ(first.Get_NotClearMapIndex(), 2);
  EXPECT_FALSE(Rider().Get_ChapterDataFromIndex(1).Check_ChapterUnlock());

  Rider().Set_ChapterClear(0, 2, 2);
  Rider().Set_ChapterClear(0, 2, 1);
  EXPECT_EQ(first.stageDataList[2].unlockData.clear, 2);
  EXPECT_EQ(chapters.Get_LastNotClearCharacter(), 1);
  EXPECT_EQ(Rider().Get_ChapterDataFromIndex(1).Get_NotClearMapIndex(), 0);

  // Chapter 9 is the last of ten, and -1 and 5 lie just outside the stages 0 to 4. None of these
  // calls may add a chapter.
  for (int stage = -1; stage <= 5; ++stage) Rider().Set_ChapterClear(9, stage, 1);
  EXPECT_EQ(chapters.chapters.size(), 10u);
}

TEST_F(Campaign, BestTimesOnlyFall) {
  EXPECT_EQ(Rider().Get_FreeModeRecord(), "--:--:--");
  // The slower third time must not replace the second. 3,723,459 ms is 62 minutes, 3 seconds and
  // 459 ms, shown as 02:03:45: the full hour drops out and the hundredths are cut, not rounded.
  for (int time : {3'800'000, 3'723'459, 3'900'000}) {
    Rider().Set_FreeModeRecord(time);
    Rider().chapterDataContainer.Set_ChapterBestTime(3, time);
  }
  EXPECT_EQ(Rider().Get_FreeModeRecord(), "02:03:45");
  EXPECT_EQ(Rider().Get_ChapterDataFromIndex(3).Get_BestTime(), "02:03:45");
}

TEST_F(Campaign, BossesAreKeptInTheOrderFirstBeaten) {
  EXPECT_TRUE(Rider().Check_BossClear(29000029));
  EXPECT_FALSE(Rider().Check_BossIsClear(29000029));
  EXPECT_EQ(Rider().Get_LastBossClearData(), nullptr);
  // Beating 29000028 again neither adds an entry nor moves it to the end, so the last entry stays
  // 29000027.
  for (int boss : {29000028, 29000027, 29000028}) Rider().Set_BossClear(*Tables().GetWorldGrandPrixBossData(boss));
  EXPECT_EQ(Rider().Get_BossClearList().size(), 2u);
  EXPECT_EQ(Rider().Get_LastBossClearData()->iBossID, 29000027);
}

TEST_F(Achievements, EachTierPaysOnceWhenItsCounterGetsThere) {
  const auto& tiers = Tables().Get_AchievementData(KEY_RACE_1st)->achievementRewards;
  std::vector<int> reported;
  PlayerEvents::Get().achievementCleared.Connect(listener, [&](int key) { reported.push_back(key); });

  Rider().Add_StatisticsValue(KEY_RACE_1st, tiers[0].goalCount - 1);
  Rider().Progress_ObtainAchievementReward(KEY_RACE_1st);
  EXPECT_EQ(Rider().Get_FinalCash(), 100);
  Rider().Add_StatisticsValue(KEY_RACE_1st, 1);
  EXPECT_TRUE(Rider().Check_AchievementRewarCanObtain(KEY_RACE_1st));
  Rider().Progress_ObtainAchievementReward(KEY_RACE_1st);
  EXPECT_EQ(Rider().Get_AchievementRank(KEY_RACE_1st), 1);
  EXPECT_TRUE(reported.empty());

  Rider().Add_StatisticsValue(KEY_RACE_1st, tiers[2].goalCount);
  for (int tap = 0; tap < 5; ++tap) Rider().Progress_ObtainAchievementReward(KEY_RACE_1st);
  EXPECT_EQ(Rider().Get_FinalCash(), 100 + tiers[0].rewardAmount + tiers[1].rewardAmount + tiers[2].rewardAmount);
  // Three tiers are paid by now, yet the rank stops at 2, the index of the last one. It is
  // therefore no count of the tiers paid.
  EXPECT_EQ(Rider().Get_AchievementRank(KEY_RACE_1st), 2);
  EXPECT_FALSE(Rider().Check_AchievementRewarCanObtain(KEY_RACE_1st));
  EXPECT_THAT(reported, ElementsAre(KEY_RACE_1st, KEY_RACE_1st));
  EXPECT_EQ(Rider().Get_StatisticsData(KEY_RACE_TOTAL), tiers[0].goalCount + tiers[2].goalCount);
}

TEST_F(Achievements, TheBadgeShowsFromTheAdditionAfterTheGoalUntilTheRewardIsTaken) {
  // Gold paid for an achievement on gold counts towards that very achievement.
  auto& row = const_cast<AchievementData&>(*Tables().Get_AchievementData(KEY_GOLD_OBTAIN));
  row.achievementRewards[0].rewardType = TYPE_KEY::RESOURCE_GOLD;

  Rider().Add_StatisticsValue(KEY_GOLD_OBTAIN, row.achievementRewards[0].goalCount);
  EXPECT_FALSE(Rider().Check_NewAchievement());
  Rider().Add_StatisticsValue(KEY_GOLD_OBTAIN, 1);
  EXPECT_TRUE(Rider().Check_NewAchievement());
  Rider().Progress_ObtainAchievementReward(KEY_GOLD_OBTAIN);
  // The gold reward raises this same counter during the claim, and that addition must not light
  // the badge again.
  EXPECT_FALSE(Rider().Check_NewAchievement());
}

TEST_F(Quests, ThreeAreDrawnOnceADay) {
  // The copy shares ownership of today's goals, and the lists compare by pointer. A new draw
  // therefore differs even if it holds the same quests.
  const DailyQuestList today = Rider().Get_DailyQuestGoals();
  std::set<int> texts;
  for (const auto& goal : today) texts.insert(goal->Get_QuestKey());
  EXPECT_EQ(texts.size(), 3u);
  // The day turns 14 hours after the fixture's start: 839 minutes keep the list, the 840th
  // replaces it.
  PassMinutes(13 * 60 + 59);
  EXPECT_EQ(Rider().Get_DailyQuestGoals(), today);

  PassMinutes(1);
  EXPECT_NE(Rider().Get_DailyQuestGoals(), today);
  Rider().Add_StatisticsValue(today[0]->questData.id, 1);
  EXPECT_EQ(today[0]->Get_CurrentAmount(), 0);
}

TEST_F(Quests, AForcedDrawChangesTheQuestsTheSameDayAndNeverOffersTheVideo) {
  const DailyQuestList today = Rider().Get_DailyQuestGoals();
  bool changed = false;
  for (int draw = 0; draw < 40; ++draw) {
    const DailyQuestList forced = Rider().Get_ForceDailyQuestGoals();
    ASSERT_EQ(forced.size(), 3u);
    changed = changed || forced != today;
    for (const auto& goal : forced) EXPECT_NE(goal->questData.id, KEY_SHOW_AD);
  }
  EXPECT_TRUE(changed);
}

TEST_F(Quests, TheRaceQuestCountsEveryPodiumOnceAndPaysOnce) {
  const auto quest = Draw(KEY_RACE_1st);
  ASSERT_TRUE(quest);
  // Reading the list again on the same day must not register the quest twice, or one finish would
  // count as two.
  Rider().Get_DailyQuestGoals();
  for (int place : {KEY_RACE_1st, KEY_RACE_3rd, KEY_RACE_4th}) Rider().Add_StatisticsValue(place, 1);
  EXPECT_EQ(quest->Get_CurrentAmount(), 2);
  quest->Progress_ObtainReward();
  EXPECT_FALSE(quest->obtainReward);

  Rider().Add_StatisticsValue(KEY_RACE_2nd, quest->Get_QuestGoal());
  quest->Progress_ObtainReward();
  quest->Progress_ObtainReward();
  EXPECT_EQ(Rider().Get_FinalCash(), 100 + quest->Get_ObtainRewardAmount());
  EXPECT_EQ(Rider().Get_StatisticsData(KEY_DAYIL_QUEST_COMPLETE), 1);
}

TEST_F(Quests, ARedrawOfThePanelMayReplaceTheQuestsInTheMiddleOfCounting) {
  const std::weak_ptr<DailyQuestGoal> quest = Draw(KEY_GOLD_OBTAIN);
  // The handler reads the list while the gold is being counted. As a day has passed, that read
  // replaces the very goals being counted, and the addition must still finish with 10 on the
  // counter.
  PlayerEvents::Get().dailyQuestsChanged.Connect(listener, [] { Rider().Get_DailyQuestGoals(); });
  PassDays(1);
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_GOLD, 10, true);
  EXPECT_TRUE(quest.expired());
  EXPECT_EQ(Rider().Get_StatisticsData(KEY_GOLD_OBTAIN), 10);
}

TEST_F(Quests, NoUpgradeQuestForARiderWithNothingLeftToUpgrade) {
  EXPECT_TRUE(Draw(KEY_SKILL_ENCHANT));
  for (int skill = TYPE_KEY::SKILL_01; skill <= TYPE_KEY::SKILL_10; ++skill) {
    ItemDB::Set_ObtainItem(skill);
    // Of the six taps on a skill four count: 40 upgrades over ten skills, with the top reached ten
    // times.
    for (int tap = 0; tap < 6; ++tap) Rider().skillManager.Progress_SkillTierUpgrade(skill);
  }
  EXPECT_EQ(Rider().Get_StatisticsData(KEY_SKILL_ENCHANT), 40);
  EXPECT_EQ(Rider().Get_StatisticsData(KEY_SKILL_ENCHANT_MAX), 10);
  EXPECT_FALSE(Draw(KEY_SKILL_ENCHANT));
}

TEST_F(Quests, TheAllClearBonusComesBackOnceADayForTheWholeAccount) {
  bool& taken = ItemDB::userData().is4StQuestObtain;
  Rider().Get_DailyQuestGoals();
  taken = true;
  // Another rider's first look at the quests must not give the bonus back, as the flag belongs to
  // the account.
  GlobalDataManager::Set_CharacterEnum(TYPE_KEY::CHARACTER_MARIE);
  Rider().Get_DailyQuestGoals();
  EXPECT_TRUE(taken);

  PassDays(1);
  Rider().Get_DailyQuestGoals();
  EXPECT_FALSE(taken);
}

}  // namespace
}  // namespace game
