/*
 * Fills the achievement cells from the rider's statistics and the achievement table, and pays out
 * rewards. A cell stores neither count nor tier, so a press on its button ends in a refresh that
 * reads both again. The tab clears the dirty mark, refreshes its cells and then scrolls to the
 * first one with a reward due.
 */
#include "game/home/profile/profile_achievement.h"

#include <algorithm>

#include "game/player/counting.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

using E_STATISTICS_KEY::KEY_SKILL_LEAN;

// Nothing is counted during the tutorials, in which the first tricks are learned.
void CountOwnedSkills(CharacterDB& rider) {
  // With 7 tricks owned and 4 counted, 3 are added. A count above the number owned is left alone.
  const int uncounted =
      rider.skillManager.Get_ObtainSkillCount() - ClampToInt(rider.Get_StatisticsData(KEY_SKILL_LEAN));
  if (uncounted > 0) rider.Add_StatisticsValue(KEY_SKILL_LEAN, uncounted);
}

}  // namespace

void AchievementCell::Refresh_CellInfo() {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  // Has to come before the count is read below, or the cell would show the old figure.
  if (achievementKey == KEY_SKILL_LEAN) CountOwnedSkills(rider);
  const AchievementData& row = *Tables().Get_AchievementData(achievementKey);
  const int tier = rider.Get_AchievementRank(achievementKey);
  // The tier is an index here and into `rankTierColors`, so it has to lie between 0 and 2.
  const AchievementGoalInfo& goal = row.achievementRewards[tier];
  // A count of 130 against a goal of 100 is shown as 100/100, which also keeps the bar from
  // passing its end.
  const int shown = std::min(ClampToInt(rider.Get_StatisticsData(achievementKey)), goal.goalCount);

  titleLabel->Set_TextFormat(row.textID, goal.goalCount);
  contentsLabel->SetText(FormatText("{0}/{1}", shown, goal.goalCount));
  progressSlider->SetValue(static_cast<float>(shown) / goal.goalCount);
  progressLabel->SetText(FormatText("{0:f1}%", progressSlider->Value() * 100));
  achievementRewardLabel->SetText(FormatText("X{0}", goal.rewardAmount));
  for (int i = 0; i < std::ssize(achievementTier); ++i) {
    // Tier 0 already lights the first star, tier 1 the first two.
    achievementTier[i]->SetSprite(i <= tier ? "icon-Star_on" : "icon-Star_off");
  }
  achievementBackSprite->color = rankTierColors[tier];
  blockPanel->SetActive(!Check_RewardIsDue());
  finishedMark->SetActive(shown == goal.goalCount && !Check_RewardIsDue());
}

bool AchievementCell::Check_RewardIsDue() const {
  return ItemDB::Get_CharacterDB()->Check_AchievementRewarCanObtain(achievementKey);
}

void AchievementCell::Button_GetReward() {
  if (Check_RewardIsDue()) ItemDB::Get_CharacterDB()->Progress_ObtainAchievementReward(achievementKey);
  Refresh_CellInfo();
}

void ProfileAchievement::Refresh_AchievementCells() {
  ItemDB::Get_CharacterDB()->Set_AchievementDirty(false);
  for (const auto& cell : achievementCells) cell->Refresh_CellInfo();
  // The list is long, so it opens where a reward waits.
  const auto due = std::ranges::find_if(achievementCells, [](const auto& cell) { return cell->Check_RewardIsDue(); });
  // The cells are laid out first, because the offset is worked out from a cell's position.
  grid->Reposition();
  scrollView->SetOffset(due == achievementCells.end() ? 0 : scrollView->OffsetToCenter((*due)->GetNode().Position()));
}

}  // namespace game
