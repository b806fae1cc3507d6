// Maps between item types, equipment parts, task types and statistics keys. Each answers 0 outside its range.
#pragma once

#include "game/tables/enums.h"
#include "game/tables/ids.h"

namespace game::ExtensionMethod {

constexpr bool Check_TypeIsWearSet(int type) { return type == ITEM_TYPE::EQUIP_WEAR_SET; }
constexpr bool Check_TypeIsBikeSet(int type) { return type == ITEM_TYPE::EQUIP_BIKE_SET; }
constexpr bool Check_TypeIsSet(int type) { return Check_TypeIsWearSet(type) || Check_TypeIsBikeSet(type); }
constexpr bool Check_TypeIsWear(int type) {
  return type >= ITEM_TYPE::EQUIP_WEAR_SET && type <= ITEM_TYPE::EQUIP_WEAR_PADS;
}
constexpr bool Check_TypeIsBike(int type) {
  return type >= ITEM_TYPE::EQUIP_BIKE_SET && type <= ITEM_TYPE::EQUIP_BIKE_SADDLE;
}
constexpr bool Check_IsRandomBox(int id) {
  return id >= TYPE_KEY::ITEM_RANDOMBOX_BRONZE && id <= TYPE_KEY::ITEM_RANDOMBOX_DIAMOND;
}
constexpr bool Check_IsActive(int id) {
  return id >= CONSUM_KEY::CONSUMABLEITEM_ACTIVE_00 && id <= CONSUM_KEY::CONSUMABLEITEM_ACTIVE_02;
}
constexpr bool Check_ActiveType(int id) { return Check_IsActive(id); }

// The item that an empty slot shows, the same for every rider.
int Get_BasicWearUID(int wearType);
int Get_BasicBikeUID(int bikeType);
COSTUME_PARTS Get_CostumPartFromItemType(int wearType);
BIKESET_PARTS Get_BikeSetPartFromItemType(int bikeType);

// The statistics key that counts a task, a box or a result.
int Get_TaskType(int homeButtonType);
int Get_BoxObtain(int boxId);
int Get_BoxOpen(int boxId);
int Get_RaceResultStatisticsKey(ResultRank rank);
int Get_WGPResultStatisticsKey(ResultRank rank);

}  // namespace game::ExtensionMethod
