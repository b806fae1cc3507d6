// The game's static data: every table under assets/tables/, read once, and the lookups into them. An unknown id gives
// null, 0 or an empty text. docs/tables.md describes the data.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/animation_keys.h"
#include "game/tables/economy_rows.h"
#include "game/tables/item_data.h"
#include "game/tables/progress_rows.h"
#include "game/tables/race_rows.h"
#include "game/tables/table.h"
#include "game/tables/text_rows.h"

namespace game {

class TableManager {
 public:
  // Gives the text of the table with that name, such as "ItemData".
  using Source = std::function<std::string(const std::string& name)>;
  static std::string ReadShipped(const std::string& name);

  // A missing, malformed or duplicate-keyed table throws a StartupError that names the file, the row and the reason.
  explicit TableManager(const Source& source = ReadShipped);
  TableManager(const TableManager&) = delete;
  // The run's tables, loaded on first use.
  static TableManager& GetInstance();
  static bool Check_Platform(PLATFORM platform) { return platform == PLATFORM::MOBILE; }

  // Texts. An unknown id other than 0 is also logged as an error.
  std::string Get_LocalizationText(int textId) const { return Get_LocalizationText(textId, currentLanguage()); }
  std::string Get_LocalizationText(int textId, ELANGUAGE language) const;
  std::string Get_LocalizationGemPrice(int shopSlot) const;
  const TextData* GetTextData(int textId) const { return dicTextData.Find(textId); }

  // Items and their looks.
  const ItemData* Get_DBItem(int itemId) const { return dicItemData.Find(itemId); }
  const ItemLookOutData* GetItemLookOutData(int itemId) const { return dicItemLookOutData.Find(itemId); }
  // The look at that position of a list of ids apart by commas.
  const ItemLookOutData* GetItemLookOutData(std::string_view itemIds, int position = 0) const;
  std::string Get_ItemIcon(int itemId, int bodyId) const;
  static int Get_ItemGrade(std::string_view letter);
  static int Get_ItemType(std::string_view key);
  static int Get_CostumePartsIndex(int setId, COSTUME_PARTS part);
  static int Get_BikeSetPartsIndex(int setId, BIKESET_PARTS part);

  // Reward boxes. A draw never gives an excluded id, and gives null or 0 when nothing else is left.
  const ItemData* Get_RandomGradeItemDats(std::span<const int> excluded, std::string_view gradeLetter) const;
  static int Get_RandomEnchantItem(std::span<const int> excluded);
  static int Get_RandomConsumItem(std::span<const int> excluded);
  static bool Check_ExeptionItemArray(std::span<const int> ids, int id);
  // In minutes.
  static float Get_RandomBoxOpenTime(int boxId);
  // The box that a finished stage of that chapter gives.
  static int Get_RandomBoxReward(int chapter);

  // Upgrading and dismantling. A set answers 0 to all of them.
  int Get_UpgradeMaterial(const ItemData& item) const;
  int Get_DisassembleMaterial(const ItemData& item) const { return Get_UpgradeMaterial(item); }
  std::string Get_UpgradeMaterialSprite(const ItemData& item) const;
  int Get_UpgradeCost(const ItemData& item) const;
  int Get_DisassembleCost(const ItemData& item) const;
  int Get_UpgradeNeedMaterialAmount(const ItemData& item) const;
  int Get_DisassembleMaterialAmount(const ItemData& item) const;
  std::span<const ReinforceDisassembleInfo> Get_UpgradeStats(int grade, int type) const;
  int Get_UpgradeAddStat(int grade, int type, int level) const;
  int Get_UpgradeAddStat(const ItemData& item) const;

  // Sprite names.
  static std::string Get_GradeSpriteName(int grade);
  static std::string Get_BoxSprite(int boxId);
  static std::string Get_MaterialSpriteName(std::string_view materialKey);
  static std::string Get_MaterialSpriteName(int materialId);
  static std::string Get_ConsumableItemSpriteName(int consumableId);

  // Races.
  const InGameStatData* GetLvInGameStatData(int statIndex) const { return dicLvPerInGameStatData.Find(statIndex); }
  const AIData* GetAIData(int aiIndex) const { return dicAIData.Find(aiIndex); }
  const WorldGrandPrixBossData* GetWorldGrandPrixBossData(int bossId) const {
    return dicWorldGrandPrixBossData.Find(bossId);
  }
  const MultyRacingClothData* GetMultyRacingClothData(int index) const { return dicMultyRaingClothData.Find(index); }
  static std::string Get_BossAnimKey(int bossId);
  static std::string Get_WorldBossHead(int bossId);

  // Home tasks. The lookups of one room know nothing of the task types of another.
  const CharacterTaskData* GetCharTaskData(int taskId) const { return dicCharTaskData.Find(taskId); }
  const TaskSlots& Get_TaskSlots(int bodyId, HOME_ROOM room) const;
  static std::vector<RewardInfo> Get_TaskReward(const CharacterTaskData& task);
  static HOME_ROOM Get_Room(int taskType);
  static std::string Get_HomeTaskIcon(int taskType);
  static std::string Get_OfficeTaskIcon(int taskType);
  static std::string Get_GymTaskIcon(int taskType);
  static std::string Get_HomeTaskName(int taskType);
  static std::string Get_OfficeTaskName(int taskType);
  static std::string Get_GymTaskName(int taskType);
  static KEY_ANIM_LIST Get_HomeTaskAnim(int taskType);
  static KEY_ANIM_LIST Get_OfficeTaskAnim(int taskType);
  static KEY_ANIM_LIST Get_GymTaskAnim(int taskType);
  static int Get_HomeTaskBtnType(int taskType);
  static int Get_OfficeTaskBtnType(int taskType);
  static int Get_GymTaskBtnType(int taskType);

  // Progress.
  const LevelUpInfoData* Get_LevelUpInfoData(int level) const { return dicLevelUpInfoData.Find(level); }
  // Always null: no file fills that table.
  const LvPerStatData* GetLvPerStatData(int level) const { return dicLvPerStatData.Find(level); }
  int Get_LevelFromExp(long long totalExp) const;
  const SkillBuyPointData* GetSkillBuyPointData(int skillId) const { return dicSkillBuyPointData.Find(skillId); }
  int Get_UpperKey(int statisticsKey) const;
  const AchievementData* Get_AchievementData(int statisticsKey) const { return dicAchievements.Find(statisticsKey); }
  const std::vector<AchievementData>& Get_AchievementDataList() const { return dicAchievements.Rows(); }
  const DailyQuestData* Get_RandomDailyQuest() const;

  // The account knows the language and answers through this.
  std::function<ELANGUAGE()> currentLanguage = [] { return ELANGUAGE::ENText; };
  PLAY_MODE ePlayMode = PLAY_MODE::NONE;

  // The tables. Nothing changes them once they are loaded.
  std::map<std::string, int> dicKeyData;
  Table<LocalizationData> dicLocalizationData;
  Table<GemPriceData> dicGemPrice;
  Table<TextData> dicTextData;
  Table<ItemData> dicItemData;
  // By grade, the ids that a box can yield: no sets and nothing retired.
  std::array<std::vector<int>, ITEM_GRADE::SS + 1> drawableItems;
  Table<ItemLookOutData> dicItemLookOutData;
  Table<ItemEnchantData> dicItemEnchantData;
  Table<ShopItemData> dicShopImteData;
  TableRandomBoxManager tableRandomBoxData;
  TableEnchantDisassembleManager tableItemEnchantDisassembleManager;
  Table<InGameStatData> dicLvPerInGameStatData;
  Table<AIData> dicAIData;
  // For each stage level from 1 to 50, the computer riders that race there.
  std::map<int, std::vector<int>> dicPveAiPerLvData;
  Table<WorldGrandPrixBossData> dicWorldGrandPrixBossData;
  Table<MultyRacingClothData> dicMultyRaingClothData;
  Table<CharacterTaskData> dicCharTaskData;
  // By body id and room.
  std::map<std::pair<int, HOME_ROOM>, TaskSlots> taskSlots;
  Table<LevelUpInfoData> dicLevelUpInfoData;
  Table<LvPerStatData> dicLvPerStatData;
  Table<SkillBuyPointData> dicSkillBuyPointData;
  Table<StatisticsKey> dicStatistics;
  Table<AchievementData> dicAchievements;
  Table<GameServiceAchieve> dicGameServiceAchieve;
  Table<DailyQuestData> dicDailyQuestData;
};

inline TableManager& Tables() { return TableManager::GetInstance(); }

}  // namespace game
