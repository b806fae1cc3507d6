// What a rider has achieved: races, statistics, achievements and quests.
#include <algorithm>

#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {

// An index out of range gives the nearest chapter, so -1 means the first one. Writes through the
// reference change the rider's own progress.
ChapterData& CharacterDB::Get_ChapterDataFromIndex(int index) {
  return chapterDataContainer.chapters[std::clamp(index, 0, kChapterCount - 1)];
}

void CharacterDB::Set_ChapterClear(int chapterIndex, int stageIndex, int stars) {
  chapterDataContainer.Set_StageClear(chapterIndex, stageIndex, stars);
}

void CharacterDB::Progress_RaceFinish() const {
  if (ItemDB::Check_TutorialFinished_All()) PlayerEvents::Get().raceFinished.Emit();
}

void CharacterDB::Set_BossClear(const WorldGrandPrixBossData& bossData) {
  dicClearBossData.Add(bossData.iBossID, bossData);
}

// The boss whose id follows the first rung's counts as cleared for every rider.
bool CharacterDB::Check_BossClear(int bossID) const {
  return bossID == kFirstRungBossId + 1 || Check_BossIsClear(bossID);
}

std::vector<WorldGrandPrixBossData> CharacterDB::Get_BossClearList() const {
  std::vector<WorldGrandPrixBossData> bosses;
  for (const auto& [id, boss] : dicClearBossData) bosses.push_back(boss);
  return bosses;
}

const WorldGrandPrixBossData* CharacterDB::Get_LastBossClearData() const {
  return dicClearBossData.empty() ? nullptr : &std::prev(dicClearBossData.end())->second;
}

// More than a question: the first call on a new day restores the free races and stamps the day, so
// later calls that day return false. Races left over are replaced, not added to.
bool CharacterDB::Check_IsNewDay() {
  if (!Check_DayHasPassed(loginedDay.Midnight())) return false;
  toDayFreeModeCount = kFreeRacesPerDay;
  loginedDay = Get_Today();
  return true;
}

// Asks about the day first, or the rider could be shown yesterday's count.
int CharacterDB::Get_LeftFreeModeCount() {
  Check_IsNewDay();
  return toDayFreeModeCount;
}

void CharacterDB::Progress_FreeModeCountReduce() {
  if (Check_LeftFreeModeCount()) --toDayFreeModeCount;
}

// The smaller time wins: after 95 and 90 the record is 90, and a later 99 leaves it there.
void CharacterDB::Set_FreeModeRecord(std::int64_t newTime) { freeModeRecord = std::min(freeModeRecord, newTime); }

// Nothing is counted before the tutorial is finished. The value passes through a float, which
// cannot hold every whole number above 16777216.
void CharacterDB::Add_StatisticsValue(int key, int value) {
  if (!ItemDB::Check_TutorialFinished_All()) return;
  statistics.Init_StatisticsContainer();
  statistics.Add_Value(key, static_cast<float>(value));
}

float CharacterDB::Get_StatisticsData(int key) const { return static_cast<float>(statistics.Get_Value(key)); }

void CharacterDB::Add_StatisticsObserverKey(int key, std::shared_ptr<IReciver> reciver) {
  statistics.statisticsObserver.Add_Reciver(key, std::move(reciver));
}

void CharacterDB::Progress_RemoveReciver(int key, const IReciver* reciver) {
  statistics.statisticsObserver.Remove_Reciver(key, reciver);
}

// Reuses a tracker that is already there, so its progress survives, and makes one only for a key
// without any. Rows with the same observerKey share a tracker. Registering it ties it to the
// statistic of that key.
void CharacterDB::Progress_SyncAchievementData() {
  for (const AchievementData& row : Tables().Get_AchievementDataList()) {
    auto& tracker = achievementManager.achievements[row.observerKey];
    if (!tracker) tracker = std::make_shared<DBAchievementInfo>(row.observerKey);
    Add_StatisticsObserverKey(row.observerKey, tracker);
  }
}

bool CharacterDB::Check_AchievementRewarCanObtain(int key) const {
  const DBAchievementInfo* tracker = achievementManager.Get_DBAchievementInfo(key);
  return tracker && tracker->Check_ObtainReward();
}

void CharacterDB::Progress_ObtainAchievementReward(int key) {
  if (DBAchievementInfo* tracker = achievementManager.Get_DBAchievementInfo(key)) {
    tracker->Progress_ObtainAchievementReward();
  }
}

// The saved tier is held within the row's rewards: with 5 rewards, 9 becomes 4 and -2 becomes 0. A
// missing tracker or row gives 0.
int CharacterDB::Get_AchievementRank(int key) const {
  const DBAchievementInfo* tracker = achievementManager.Get_DBAchievementInfo(key);
  const AchievementData* row = Tables().Get_AchievementData(key);
  if (!tracker || !row) return 0;
  // Callers index the tiers with it, and a save file may hold any number.
  return std::clamp(tracker->difficult, 0, static_cast<int>(row->achievementRewards.size()) - 1);
}

void CharacterDB::CheckAllAchievementProgress() const {
  for (const GameServiceAchieve& row : Tables().dicGameServiceAchieve) CheckAchievementProgress(row.id);
}

// The same key finds both the goal and the statistic. Nothing here remembers an earlier notice, so
// a goal that has been reached is announced again at each call.
void CharacterDB::CheckAchievementProgress(int key) const {
  const GameServiceAchieve* row = Tables().dicGameServiceAchieve.Find(key);
  if (row && statistics.Get_Value(key) >= row->goal) PlayerEvents::Get().achievementCleared.Emit(key);
}

DailyQuestList CharacterDB::Get_DailyQuestGoals() {
  questManager.Refresh_DailyQuest();
  return questManager.Get_DailyQuestGoals();
}

DailyQuestList CharacterDB::Get_ForceDailyQuestGoals() {
  questManager.Editor_RefreshDailyQuest();
  return questManager.Get_DailyQuestGoals();
}

}  // namespace game
