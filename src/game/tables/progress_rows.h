// The rows behind a rider's life between races: tasks, levels, tricks, statistics, achievements and quests.
#pragma once

#include <array>
#include <vector>

#include "engine/core/ordered_map.h"

namespace game {

// One tier of a home task.
struct CharacterTaskData {
  int iTaskID = 0;
  int iCharacterType = 0;
  // Three digits: rider, room, slot.
  int iTaskTpye = 0;
  // The place of its button in the room, from 1.
  int iTaskLocation = 0;
  int iTaskNameTextID = 0;
  int iTier = 0;
  int iTaskDescriptionTextID = 0;
  int iAppearLv = 0;
  int iEnchantResourceIdx = 0, iEnchantResourceValue = 0;
  int iUseResourceID = 0, iUseResourceVal = 0;
  // The cool-down, in minutes.
  int iProcessingTime = 0;
  int iRewardCount = 0;
  int iRewardItemIdx1 = 0, iRewardItemCount1 = 0;
  int iRewardItemIdx2 = 0, iRewardItemCount2 = 0;
  int iRewardItemIdx3 = 0, iRewardItemCount3 = 0;
  int iRewardItemIdx4 = 0, iRewardItemCount4 = 0;
};
// One rider's tasks in one room: the slots, and the ids of each slot's tiers, in table order.
using TaskSlots = OrderedMap<int, std::vector<int>>;

struct LevelUpInfoData {
  int iLv = 0;
  // The experience of the step into this level, and the total at which it starts.
  int iLevelUpExp = 0, iTotalExp = 0;
  // Health points are action points.
  int iGetHealthPoint = 0, iMaxHealthPoint = 0;
  const LevelUpInfoData* prevLevelInfo = nullptr;
  const LevelUpInfoData* nextLevelInfo = nullptr;
  int iGetTrickPoint = 0, iTotalTrickPoint = 0;
};

// The race stat indexes of one level. The game ships no such table: stats come from the rider and the gear.
struct LvPerStatData {
  int iLv = 0;
  int iSpeed = 0, iZeroToHundred = 0, iRunSpeed = 0, iJump = 0, iTotalPower = 0, iBoosterCharge = 0;
};

// A trick's prices in trick points, and the power that landing it gives.
struct SkillBuyPointData {
  // For tiers 1 to 5; 0 for any other.
  int Get_ReinforceTrickPoint(int tier) const { return AtTier(reinforceTrickPoints, tier); }
  int Get_SkillPower(int tier) const { return AtTier(skillPowers, tier); }

  int iSkillID = 0;
  int iBuyTrickPoint = 0;
  float skillPlayTime = 0;
  // The price of the step into each tier, and each tier's power.
  std::array<int, 5> reinforceTrickPoints{};
  std::array<int, 5> skillPowers{};

 private:
  static int AtTier(const std::array<int, 5>& values, int tier) {
    return tier >= 1 && tier <= 5 ? values[tier - 1] : 0;
  }
};

struct StatisticsKey {
  int key = 0;
  // The key that this one also counts into.
  int upperKey = 0;
};

struct AchievementGoalInfo {
  int goalCount = 0;
  int rewardType = 0;
  int rewardAmount = 0;
};

struct AchievementData {
  int observerKey = 0;
  int textID = 0;
  std::array<AchievementGoalInfo, 3> achievementRewards;
};

struct GameServiceAchieve {
  int id = 0;
  int goal = 0;
};

struct DailyQuestData {
  int id = 0;
  int goalAmount = 0;
  int rewardType = 0;
  int rewardAmount = 0;
};

}  // namespace game
