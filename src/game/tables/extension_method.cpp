/*
 * Converts item types, home buttons, box ids and race ranks into equipment parts, default item ids
 * and statistics keys. Most answers are arithmetic on the ids, so they hold only while the related
 * constants stay consecutive and in matching order. The functions keep no state of their own, but
 * Get_TaskType asks TableManager about office and home buttons before it tests the gym's range.
 */
#include "game/tables/extension_method.h"

#include "game/tables/table_manager.h"

namespace game::ExtensionMethod {

using namespace E_STATISTICS_KEY;

int Get_BasicWearUID(int wearType) {
  switch (wearType) {
    case ITEM_TYPE::EQUIP_WEAR_HELMET: return 42021601;
    case ITEM_TYPE::EQUIP_WEAR_JERSEY: return 42031601;
    case ITEM_TYPE::EQUIP_WEAR_PANTS: return 42041601;
    // These two have their part digits crossed; the catalogue follows suit.
    case ITEM_TYPE::EQUIP_WEAR_SHOES: return 42061601;
    case ITEM_TYPE::EQUIP_WEAR_GLOVES: return 42051601;
    case ITEM_TYPE::EQUIP_WEAR_PADS: return 42071601;
    default: return 0;
  }
}

int Get_BasicBikeUID(int bikeType) {
  const int part = static_cast<int>(Get_BikeSetPartFromItemType(bikeType));
  // Part 2, the frame, gives 41000103 + 20000 = 41020103.
  return part == 0 ? 0 : 41000103 + part * 10000;
}

COSTUME_PARTS Get_CostumPartFromItemType(int wearType) {
  if (!Check_TypeIsWear(wearType) || Check_TypeIsWearSet(wearType)) return COSTUME_PARTS::NONE;
  // The set, which ends in 01, is refused above; a helmet, 20700102, gives part 2.
  return static_cast<COSTUME_PARTS>(wearType % 100);
}

BIKESET_PARTS Get_BikeSetPartFromItemType(int bikeType) {
  if (!Check_TypeIsBike(bikeType) || Check_TypeIsBikeSet(bikeType)) return BIKESET_PARTS::NONE;
  return static_cast<BIKESET_PARTS>(bikeType % 100);
}

int Get_TaskType(int homeButtonType) {
  if (TableManager::Get_OfficeTaskBtnType(homeButtonType)) return KEY_TASK_OFFICE;
  if (TableManager::Get_HomeTaskBtnType(homeButtonType)) return KEY_TASK_HOME;
  return homeButtonType >= HOME_BT_TYPE::GYM_UPBX && homeButtonType <= HOME_BT_TYPE::GYM_LBEX ? KEY_TASK_GYM : NONE;
}

int Get_BoxObtain(int boxId) {
  // A gold box, 10800003, has offset 2 and gives 500000034.
  return Check_IsRandomBox(boxId) ? KEY_BOX_BRONZE_OBTAIN + (boxId - TYPE_KEY::ITEM_RANDOMBOX_BRONZE) : NONE;
}

int Get_BoxOpen(int boxId) {
  return Check_IsRandomBox(boxId) ? KEY_BOX_BRONZE_OPEN + (boxId - TYPE_KEY::ITEM_RANDOMBOX_BRONZE) : NONE;
}

int Get_RaceResultStatisticsKey(ResultRank rank) {
  if (rank < ResultRank::Rank_1ST || rank > ResultRank::Rank_Retire) return NONE;
  // Needs the ranks numbered from 1 in the order of the KEY_RACE_ constants.
  return KEY_RACE_1st + static_cast<int>(rank) - 1;
}

int Get_WGPResultStatisticsKey(ResultRank rank) {
  if (rank < ResultRank::Rank_1ST || rank > ResultRank::Rank_Retire) return NONE;
  // Any place below first, and retiring too, counts as a loss.
  return rank == ResultRank::Rank_1ST ? KEY_WGP_WIN : KEY_WGP_LOSE;
}

}  // namespace game::ExtensionMethod
