/*
 * Follows one statistics counter up a row of goals. A reported change arrives in Set_ValueChange,
 * which ignores the value passed, reads the counter itself and raises the badge once the open tier
 * is reached. Claiming moves to the next tier, pays the one just reached, asks for another check
 * of the key and saves.
 */
#include "game/player/achievements.h"

#include <algorithm>

#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {

const AchievementGoalInfo* DBAchievementInfo::Get_OpenTier() const {
  const AchievementData* row = Tables().Get_AchievementData(key);
  if (!row) return nullptr;
  // Signed, so an empty reward list gives -1 and every tier is out of range.
  const auto lastTier = std::ssize(row->achievementRewards) - 1;
  if (difficult < 0 || difficult > lastTier || (difficult == lastTier && obtainedReward)) return nullptr;
  return &row->achievementRewards[difficult];
}

void DBAchievementInfo::Set_ValueChange(float) {
  if (!Check_ObtainReward()) return;
  isDirty = true;
  ItemDB::Get_CharacterDB()->Set_AchievementDirty(true);
}

bool DBAchievementInfo::Check_ObtainReward() const {
  const AchievementGoalInfo* tier = Get_OpenTier();
  const CharacterDB* rider = ItemDB::Get_CharacterDB();
  return tier && rider && rider->statistics.Get_Value(key) >= tier->goalCount;
}

void DBAchievementInfo::Progress_ObtainAchievementReward() {
  if (!Check_ObtainReward()) return;
  // Refers to the table's row, so it is still the tier just earned after Progress_DifficultUp has
  // moved `difficult`.
  const AchievementGoalInfo& tier = *Get_OpenTier();
  isDirty = false;
  // Before paying: gold counts towards an achievement itself, and must not mark the tier just taken as ready again.
  Progress_DifficultUp();
  PlayerEvents::Get().achievementRewardTaken.Emit();
  ItemDB::Progress_ObtainMoneyType(tier.rewardType, tier.rewardAmount, true);
  ItemDB::CheckAchievement(key);
  ItemDB::Progress_Save();
}

void DBAchievementInfo::Progress_DifficultUp() {
  // With three tiers, taking tier 2 makes 3 == 3: `difficult` stays at 2 and the achievement is
  // marked as finished.
  obtainedReward = difficult + 1 == std::ssize(Tables().Get_AchievementData(key)->achievementRewards);
  if (!obtainedReward) ++difficult;
}

DBAchievementInfo* AchievementContainer::Get_DBAchievementInfo(int key) const {
  return achievements.ValueOr(key).get();
}

bool AchievementContainer::Check_Achieved() const {
  return std::ranges::any_of(achievements, [](const auto& entry) { return entry.second->isDirty; });
}

}  // namespace game
