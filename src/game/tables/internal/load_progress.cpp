/*
 * Reads the progress tables into TableManager: levels, tasks, tricks, statistics, achievements and
 * daily quests. Each reader turns one row into a record. Levels and tasks get a second pass once
 * their table is full, which links neighbouring levels and sorts task ids by rider, room and slot.
 */
#include <fmt/core.h>

#include "game/tables/internal/loaders.h"

namespace game {
namespace {

LevelUpInfoData ReadLevel(const TableRow& row) {
  return {.iLv = row.Int("Lv"),
          .iLevelUpExp = row.Int("levelUpExp"),
          .iTotalExp = row.Int("totalExp"),
          .iGetHealthPoint = row.Int("getHealthPoint"),
          .iMaxHealthPoint = row.Int("maxHealthPoint"),
          .iGetTrickPoint = row.Int("getTrickPoint"),
          .iTotalTrickPoint = row.Int("totalTrickPoint")};
}

void LinkLevels(Table<LevelUpInfoData>& levels) {
  for (LevelUpInfoData& level : levels) {
    // Neighbours are found by level number, not by row position. The first level has no row before
    // it and the last none after it, so code that follows these links must expect an end.
    level.prevLevelInfo = levels.Find(level.iLv - 1);
    level.nextLevelInfo = levels.Find(level.iLv + 1);
  }
}

CharacterTaskData ReadTask(const TableRow& row) {
  // ListTasksBySlot takes the type apart digit by digit, so a shorter or longer number would be
  // filed under the wrong rider or none.
  if (const int type = row.Int("taskType"); type < 100 || type > 999) row.Fail("taskType does not have three digits");
  return {.iTaskID = row.Int("taskID"),
          .iCharacterType = row.Int("charType"),
          .iTaskTpye = row.Int("taskType"),
          .iTaskLocation = row.Int("TaskLocation"),
          .iTaskNameTextID = row.Int("taskNameTextID"),
          .iTier = row.Int("tier"),
          .iTaskDescriptionTextID = row.Int("taskDescriptionTextID"),
          .iAppearLv = row.Int("appearLv"),
          .iEnchantResourceIdx = row.Int("EnchantResource"),
          .iEnchantResourceValue = row.Int("EnchantResourceCount"),
          .iUseResourceID = row.Int("useResource"),
          .iUseResourceVal = row.Int("useResourceVal"),
          .iProcessingTime = row.Int("processingTime"),
          .iRewardCount = row.Int("rewardCount"),
          .iRewardItemIdx1 = row.Int("rewardItemIdx1"),
          .iRewardItemCount1 = row.Int("rewardItemCount1"),
          .iRewardItemIdx2 = row.Int("rewardItemIdx2"),
          .iRewardItemCount2 = row.Int("rewardItemCount2"),
          .iRewardItemIdx3 = row.Int("rewardItemIdx3"),
          .iRewardItemCount3 = row.Int("rewardItemCount3"),
          .iRewardItemIdx4 = row.Int("rewardItemIdx4"),
          .iRewardItemCount4 = row.Int("rewardItemCount4")};
}

void ListTasksBySlot(TableManager& tables) {
  for (const CharacterTaskData& task : tables.dicCharTaskData) {
    // Type 234 gives 2 - 1 = 1, Devito, and further down slot 4.
    const std::size_t rider = task.iTaskTpye / 100 - 1;
    const HOME_ROOM room = TableManager::Get_Room(task.iTaskTpye);
    // A leading digit above 3 or an unknown room leaves the task out of the slots, but it stays in
    // dicCharTaskData.
    if (rider >= kRiderIds.size() || room == HOME_ROOM::NONE) continue;
    // Several tasks may share a slot; their ids keep the order of the task table.
    tables.taskSlots[{kRiderIds[rider], room}][task.iTaskTpye % 10].push_back(task.iTaskID);
  }
}

SkillBuyPointData ReadSkill(const TableRow& row) {
  SkillBuyPointData skill{row.Int("TrickID"), row.Int("TrickBuyTrickPoint"), row.Float("TrickTime")};
  // Positions count from 0 and columns from 1, so position 0 reads TrickReinforce1TrickPoint and
  // getSkillPower1St. Both arrays are filled by this one loop and need the same length.
  for (std::size_t i = 0; i < skill.skillPowers.size(); ++i) {
    skill.reinforceTrickPoints[i] = row.Int(fmt::format("TrickReinforce{}TrickPoint", i + 1));
    skill.skillPowers[i] = row.Int(fmt::format("getSkillPower{}St", i + 1));
  }
  return skill;
}

AchievementData ReadAchievement(const TableRow& row) {
  AchievementData achievement{row.Int("id"), row.Int("achiveTextID")};
  for (std::size_t i = 0; i < achievement.achievementRewards.size(); ++i) {
    // The steps differ in count and reward amount but share the one RewardKey of the row.
    achievement.achievementRewards[i] = {row.Int(fmt::format("Count{}", i + 1)), row.Int("RewardKey"),
                                         row.Int(fmt::format("Reward{}", i + 1))};
  }
  return achievement;
}

StatisticsKey ReadStatisticsKey(const TableRow& row) { return {row.Int("key"), row.Int("upperKey")}; }

GameServiceAchieve ReadServiceAchievement(const TableRow& row) { return {row.Int("id"), row.Int("achievementgoal")}; }

DailyQuestData ReadQuest(const TableRow& row) {
  return {row.Int("index"), row.Int("GoalAmount"), row.Int("RewardKey"), row.Int("RewardAmount")};
}

}  // namespace

void LoadProgressTables(TableManager& tables, const TableManager::Source& source) {
  LoadTable(source, "LevelUpInfoData", "Lv", tables.dicLevelUpInfoData, ReadLevel);
  // Runs after the load, because a level's next row may not exist while the level itself is read.
  LinkLevels(tables.dicLevelUpInfoData);
  LoadTable(source, "CharacterTaskData", "taskID", tables.dicCharTaskData, ReadTask);
  // Goes through the finished task table, so it has to follow the line above.
  ListTasksBySlot(tables);
  LoadTable(source, "SkillBuyPoint", "TrickID", tables.dicSkillBuyPointData, ReadSkill);
  LoadTable(source, "StatisticsKey", "key", tables.dicStatistics, ReadStatisticsKey);
  LoadTable(source, "Achievement", "id", tables.dicAchievements, ReadAchievement);
  LoadTable(source, "GameServiceAchievement", "id", tables.dicGameServiceAchieve, ReadServiceAchievement);
  LoadTable(source, "DailyQuest", "index", tables.dicDailyQuestData, ReadQuest);
}

}  // namespace game
