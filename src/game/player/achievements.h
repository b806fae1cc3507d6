// Tiered goals on single statistics counters. A tracker reads the counters of the selected rider.
#pragma once

#include <memory>

#include "game/player/statistics.h"

namespace game {

struct AchievementGoalInfo;

struct DBAchievementInfo : IReciver {
  explicit DBAchievementInfo(int watched = E_STATISTICS_KEY::NONE) : key(watched) {}

  void Set_ValueChange(float value) override;
  bool Check_ObtainReward() const;
  // Pays the current tier once it is reached, moves up and saves.
  void Progress_ObtainAchievementReward();

  int key;
  // The current tier, from 0.
  int difficult = 0;
  // Shows the badge of a reward that is ready.
  bool isDirty = false;
  // The last tier has been paid.
  bool obtainedReward = false;

 private:
  // Null when nothing is left to earn.
  const AchievementGoalInfo* Get_OpenTier() const;
  void Progress_DifficultUp();
};

struct AchievementContainer {
  OrderedMap<int, std::shared_ptr<DBAchievementInfo>> achievements;
  bool isDirty = false;

  DBAchievementInfo* Get_DBAchievementInfo(int key) const;
  // Some tracker shows its badge.
  bool Check_Achieved() const;
};

}  // namespace game
