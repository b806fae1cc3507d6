// What a new rider starts with, and the one-time swap of retired items.
#include "game/player/rider_setup.h"

#include <array>

#include "engine/platform/settings.h"
#include "engine/scene/run.h"
#include "game/player/global_data_manager.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

using namespace BASIC_ITEMS;

constexpr int kStartingGold = 50000;
constexpr int kStartingGems = 100;
// Gold is not among them: it comes from Progress_BasicProperty, which also gives the amounts of
// gems, experience and action points.
constexpr int kStartingItems[] = {
    TYPE_KEY::RESOURCE_CASH,         TYPE_KEY::RESOURCE_EXP,     TYPE_KEY::RESOURCE_TRICK,
    TYPE_KEY::RESOURCE_ACTION_POINT, TYPE_KEY::CHARACTER_RUDOZ,  TYPE_KEY::CHARACTER_DEVITO,
    TYPE_KEY::CHARACTER_MARIE,       TYPE_KEY::MAP_01_DIVODOVOR, TYPE_KEY::SKILL_01,
};
// What the statistics are set back by, since starting goods are not earned.
constexpr int kUnearnedGold = 10000;
constexpr int kUnearnedParts = 6;

constexpr char kExchangeSetting[] = "ITEM_EXCHANGE_FLAG";
constexpr int kExchangeDone = 201;

// One row per rider, filled by position, so a change in the order of the members needs the same
// change in every row below.
struct RiderStart {
  int bodyID;
  struct {
    // Jump stands before run speed here, while Get_StartingStat needs them the other way round.
    int speed, zeroToHundred, jump, runSpeed, totalPower, boosterCharge;
  } stats;
  std::array<int, 6> parts;
};
// The row order counts: Init_RudozData, Init_DevitoData and Init_MarieData pick their rows by
// index 0, 1 and 2.
constexpr RiderStart kRiderStarts[] = {
    {TYPE_KEY::CHARACTER_RUDOZ,
     {5, 5, 1, 1, 1, 1},
     {BASIC_RUDOZ_WEAR_PARTS_HELMET_TIER02_02, BASIC_RUDOZ_WEAR_PARTS_JERSEY_TIER02_02,
      BASIC_RUDOZ_WEAR_PARTS_GLOVES_TIER02_02, BASIC_RUDOZ_BIKE_PARTS_FRAME_TIER01_01,
      BASIC_RUDOZ_BIKE_PARTS_GEAR_TIER01_01, BASIC_RUDOZ_BIKE_PARTS_FRONTTIRE_TIER01_01}},
    {TYPE_KEY::CHARACTER_DEVITO,
     {1, 1, 1, 1, 5, 5},
     {BASIC_DEVITO_WEAR_PARTS_HELMET_TIER02_04, BASIC_DEVITO_WEAR_PARTS_JERSEY_TIER02_04,
      BASIC_DEVITO_WEAR_PARTS_GLOVES_TIER02_04, BASIC_DEVITO_BIKE_PARTS_FRAME_TIER01_02,
      BASIC_DEVITO_BIKE_PARTS_GEAR_TIER01_02, BASIC_DEVITO_BIKE_PARTS_FRONTTIRE_TIER01_02}},
    {TYPE_KEY::CHARACTER_MARIE,
     {2, 2, 4, 2, 2, 2},
     {BASIC_MARIE_WEAR_PARTS_HELMET_TIER02_05, BASIC_MARIE_WEAR_PARTS_JERSEY_TIER02_05,
      BASIC_MARIE_WEAR_PARTS_GLOVES_TIER02_05, BASIC_MARIE_BIKE_PARTS_FRAME_TIER01_04,
      BASIC_MARIE_BIKE_PARTS_GEAR_TIER01_04, BASIC_MARIE_BIKE_PARTS_FRONTTIRE_TIER01_04}},
};

void Progress_BasicProperty(CharacterDB& rider) {
  rider.iSkillPoint = 0;
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_ACTION_POINT, rider.Get_MaxAP(), false);
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_GOLD, kStartingGold, false);
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_CASH, kStartingGems, false);
  rider.Add_StatisticsValue(E_STATISTICS_KEY::KEY_GOLD_OBTAIN, -kUnearnedGold);
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_EXP, 0, false);
}

// A basic part's uid is minus its item id, which no other item can get. One step serves all three riders, each from
// its own row.
void Progress_ObtainBasicRudozEquipmentItems(CharacterDB& rider, const RiderStart& start) {
  for (int part : start.parts) rider.Progress_EquipItem(ItemDB::Progress_ObtainBasicItem(part, -part));
  rider.Add_StatisticsValue(E_STATISTICS_KEY::KEY_ITEM_D_WEAR_OBTAIN, -kUnearnedParts);
  rider.Add_StatisticsValue(E_STATISTICS_KEY::KEY_ITEM_D_BIKE_OBTAIN, -kUnearnedParts);
}

void Init_HomeSceneTaskInfo(CharacterDB& rider) {
  // One filled table is enough to leave all three alone, so tasks under way are not reset.
  if (!rider.dicHomeTaskInfo.empty() || !rider.dicOfficeTaskInfo.empty() || !rider.dicGymTaskInfo.empty()) return;
  for (HOME_ROOM room : {HOME_ROOM::HOME_ROOM, HOME_ROOM::OFFICE_ROOM, HOME_ROOM::GYM_ROOM}) {
    for (const auto& [button, taskIDs] : Tables().Get_TaskSlots(rider.bodyID, room)) {
      // The first task of the slot becomes the current one, so each slot must list at least one.
      TaskData line(taskIDs.front());
      line.taskIdList = taskIDs;
      line.Progress_TaskCountRefresh();
      rider.Get_TaskData(room)->Add(button, line);
    }
  }
}

void Init_Rider(const RiderStart& start) {
  CharacterDB& rider = *ItemDB::Get_CharacterDB(start.bodyID);
  // Owning anything at all marks the rider as set up, so a second call gives nothing twice and
  // leaves the selected rider as it was.
  if (!rider.ownedItemsContainer.empty()) return;
  // The ItemDB calls that follow name no rider, so the selection has to come before them.
  GlobalDataManager::Set_CharacterEnum(start.bodyID);
  for (int itemID : kStartingItems) ItemDB::Set_ObtainItem(itemID);
  Progress_BasicProperty(rider);
  for (int material : ENCHANT_KEY::kAll) ItemDB::Set_ObtainItem(material, 0);
  Progress_ObtainBasicRudozEquipmentItems(rider, start);
  Init_HomeSceneTaskInfo(rider);
}

void ReplaceRetiredItems(CharacterDB& rider) {
  // Gathered first, since the second loop deletes and adds items, which must not happen while the
  // container is being walked.
  ItemList retired;
  for (const auto& [uid, item] : rider.ownedItemsContainer) {
    // Nothing is taken away for a replacement that does not exist.
    if (item->ItemChangeTarget != 0 && ItemDB::Check_ItemInDB(item->ItemChangeTarget)) retired.push_back(item);
  }
  for (const OwnedItem& item : retired) {
    rider.Set_DeleteItem(item->uID);
    // A stack of 3 becomes 3 of the replacement, and the uid returned here is the one to equip.
    const int replacement = ItemDB::Progress_ObtainItem(rider, item->ItemChangeTarget, item->itemCount, {}, false);
    if (rider.Check_ItemIsEquip(item->uID)) rider.Progress_EquipItem(replacement);
  }
}

}  // namespace

int Get_StartingStat(int rider, int stat) {
  for (const auto& [bodyID, own, parts] : kRiderStarts) {
    // Put in the order of CHAR_STAT from SPEED on: SPEED + 3 picks jump, which is 4 for Marie.
    // `stat` has to lie from SPEED to SPEED + 5, as any other value would read outside the array.
    const int byKey[] = {own.speed, own.zeroToHundred, own.runSpeed, own.jump, own.totalPower, own.boosterCharge};
    if (bodyID == rider) return byKey[stat - CHAR_STAT::SPEED];
  }
  // An id without a row gets the lowest value.
  return 1;
}

void ItemDB::Init_RaceCount() {
  for (int rider : kRiderIds) Get_CharacterDB(rider)->raceCount = 0;
}

void ItemDB::Init_CharacterStatTablePerLevel() {
  for (const auto& [bodyID, stats, parts] : kRiderStarts) {
    // A rider that fails this check keeps the stats it has.
    if (!GlobalDataManager::Check_Character(bodyID)) continue;
    CharacterDB& rider = *Get_CharacterDB(bodyID);
    // Assigned, not added, so a repeated call ends with the same numbers, and whatever the rider
    // had gained is overwritten.
    rider.iCharSpeed = stats.speed;
    rider.iCharZeroToHundred = stats.zeroToHundred;
    rider.iCharJump = stats.jump;
    rider.iCharRunSpeed = stats.runSpeed;
    rider.iCharTotalPower = stats.totalPower;
    rider.iCharBoosterCharge = stats.boosterCharge;
  }
}

void ItemDB::Init_CharBasicDataInsert() {
  Init_RudozData();
  Init_DevitoData();
  Init_MarieData();
  // Runs for all three, also for those that Init_Rider left alone, and only after every set-up is
  // done.
  for (const RiderStart& start : kRiderStarts) Get_CharacterDB(start.bodyID)->Progress_SyncAchievementData();
}

void ItemDB::Init_RudozData() { Init_Rider(kRiderStarts[0]); }
void ItemDB::Init_DevitoData() { Init_Rider(kRiderStarts[1]); }
void ItemDB::Init_MarieData() { Init_Rider(kRiderStarts[2]); }

void ItemDB::Init_ReturningAccount() {
  // The starting goods come first, so that the statistics do not count them.
  Init_CharBasicDataInsert();
  // The set-up above may leave another rider selected, and the next line asks for the selected
  // one.
  GlobalDataManager::Set_CharacterEnum(TYPE_KEY::CHARACTER_RUDOZ);
  userData().Progress_AddOpenCharacter(Get_CharacterDB());
  Init_CharacterStatTablePerLevel();
  Set_RecentlyPlayCharacter(TYPE_KEY::CHARACTER_RUDOZ);
  Set_TutorialVersion(kTutorialFinishedKey);
  Progress_Save();
}

void ItemDB::ChangeDeprecateItem() {
  StoredSettings& settings = RunWide<StoredSettings>();
  if (settings.GetInt(kExchangeSetting) == kExchangeDone) return;
  for (const auto& [riderID, mark] : userData().openCharacter) {
    if (CharacterDB* rider = Get_CharacterDB(riderID)) ReplaceRetiredItems(*rider);
  }
  // The save comes before the mark. If the app stops between the two, the next call merely looks
  // again for retired items; the other way round, the exchange could be lost for good.
  Progress_Save();
  settings.SetInt(kExchangeSetting, kExchangeDone);
}

}  // namespace game
