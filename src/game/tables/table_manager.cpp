/*
 * Fills the game's tables from a source of text and answers the lookups that need more than a
 * plain search by id. The constructor passes the manager itself to four loaders in turn, and
 * GetInstance shares one manager across the run.
 */
#include "game/tables/table_manager.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/run.h"
#include "game/tables/internal/loaders.h"

namespace game {

std::string TableManager::ReadShipped(const std::string& name) { return ReadAsset("tables/" + name + ".json"); }

TableManager::TableManager(const Source& source) {
  LoadTextTables(*this, source);
  LoadItemTables(*this, source);
  LoadRaceTables(*this, source);
  LoadProgressTables(*this, source);
}

TableManager& TableManager::GetInstance() { return RunWide<TableManager>(); }

std::string TableManager::Get_LocalizationText(int textId, ELANGUAGE language) const {
  if (const auto* row = dicLocalizationData.Find(textId)) return row->Get_LocalizationText(language);
  // Id 0 stays silent and just gives an empty text.
  if (textId != 0) LogError("There is no text {}", textId);
  return {};
}

std::string TableManager::Get_LocalizationGemPrice(int shopSlot) const {
  const auto* row = dicGemPrice.Find(shopSlot);
  return row ? row->Get_LocalizationGetPrice(currentLanguage()) : std::string();
}

const TaskSlots& TableManager::Get_TaskSlots(int bodyId, HOME_ROOM room) const {
  // Static, so the reference returned for a rider or room without tasks stays valid.
  static const TaskSlots kNoTasks;
  const auto found = taskSlots.find({bodyId, room});
  return found == taskSlots.end() ? kNoTasks : found->second;
}

int TableManager::Get_LevelFromExp(long long totalExp) const {
  for (const LevelUpInfoData& level : dicLevelUpInfoData) {
    // Needs rows in rising order of total. With totals of 0, 100 and 250 for levels 1 to 3, 99
    // gives level 1 and 100 gives level 2.
    if (level.iTotalExp > totalExp) return level.prevLevelInfo ? level.prevLevelInfo->iLv : 1;
  }
  return kMaxRiderLevel;
}

int TableManager::Get_UpperKey(int statisticsKey) const {
  const auto* row = dicStatistics.Find(statisticsKey);
  return row ? row->upperKey : 0;
}

const DailyQuestData* TableManager::Get_RandomDailyQuest() const {
  return dicDailyQuestData.empty() ? nullptr : &GameRandom().Pick(dicDailyQuestData.Rows());
}

}  // namespace game
