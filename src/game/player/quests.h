// The three quests that a rider draws each day. They count by listening to the selected rider's statistics.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "game/player/statistics.h"
#include "game/tables/progress_rows.h"

namespace game {

inline constexpr int kDailyQuestCount = 3;
// The bonus for clearing all three. The quest panel builds its goal itself.
inline constexpr int kAllClearQuestID = 600000004;

struct DailyQuestGoal : IReciver {
  explicit DailyQuestGoal(const DailyQuestData& row = {}, float progress = 0, bool taken = false)
      : questData(row), currentAmount(progress), obtainReward(taken) {}

  void Set_ValueChange(float value) override;
  void Add_CurrentValue(float value) { currentAmount += value; }
  bool Check_IsClear() const { return currentAmount >= static_cast<float>(questData.goalAmount); }
  int Get_QuestGoal() const { return questData.goalAmount; }
  int Get_ObtainRewardAmount() const { return questData.rewardAmount; }
  int Get_CurrentAmount() const;
  // The id of the quest's text, 0 when it has none.
  int Get_QuestKey() const;
  // Pays a cleared quest once, and saves.
  void Progress_ObtainReward();
  // Tells the home's quest panel, when a home is there to hear it.
  static void Refresh_HomeSceneQuest();

  DailyQuestData questData;
  float currentAmount;
  bool obtainReward;
};

// The game sets no guide quests; it only carries along those that a save file holds.
struct GuideQuestGoal : IReciver {
  void Set_ValueChange(float value) override { Add_CurrentValue(value); }
  void Add_CurrentValue(float value) { currentAmount += value; }
  bool Check_IsClear() const { return false; }
  bool Check_ObtainedReward() const { return obtainReward; }
  void Set_ObtainedReward(bool obtained) { obtainReward = obtained; }

  int nextGuidQuestKey = 0;
  float currentAmount = 0;
  bool obtainReward = false;
};

using DailyQuestList = std::vector<std::shared_ptr<DailyQuestGoal>>;

struct QuestContainer {
  OrderedMap<int, GuideQuestGoal> guideQuest;
  // By quest id, in the order drawn.
  OrderedMap<int, std::shared_ptr<DailyQuestGoal>> dailyQuest;
  DateTime prevResetTime;

  // Draws and saves on a new day; otherwise makes sure that the goals are listening.
  void Refresh_DailyQuest();
  // Draws whatever the date, leaving out the video quest, and does not save.
  void Editor_RefreshDailyQuest();
  DailyQuestList Get_DailyQuestGoals() const;
  bool Check_AllDailyQuestFinished() const;
  bool Check_ResetDailyQuest() const;
  // False for a quest that the selected rider can no longer finish.
  static bool Check_CanRegistDailyQuest(const DailyQuestData& row);

 private:
  void Progress_Draw(bool withVideoQuest);
  void Progress_DailyQuestListRemove();
};

}  // namespace game
