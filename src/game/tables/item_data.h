// The item catalogue's rows, which also serve as owned items, and what each item looks like on each rider.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/tables/extension_method.h"

namespace game {

struct ItemAttributeInfo {
  int statKey = 0;
  int statValue = 0;
  bool operator==(const ItemAttributeInfo&) const = default;
};

struct ItemData {
  ItemData() = default;
  // An owned copy of a catalogue row; blank without one.
  ItemData(const ItemData* row, bool isNew);

  bool Check_ItemType(int type) const { return itemType == type; }
  bool Check_TypeIsBikeSet() const { return ExtensionMethod::Check_TypeIsBikeSet(itemType); }
  bool Check_TypeIsWearSet() const { return ExtensionMethod::Check_TypeIsWearSet(itemType); }
  bool Check_TypeIsSet() const { return ExtensionMethod::Check_TypeIsSet(itemType); }
  bool Check_TypeIsWear() const { return ExtensionMethod::Check_TypeIsWear(itemType); }
  bool Check_TypeIsBike() const { return ExtensionMethod::Check_TypeIsBike(itemType); }
  bool Check_TypeIsMaterial() const { return itemType == ITEM_TYPE::ENCHANTITEM; }
  bool Check_TypeIsRandomBox() const { return ExtensionMethod::Check_IsRandomBox(itemID); }

  // Both include the bonus of the upgrade levels reached, whichever stat is asked for.
  int Get_Stat(int statKey) const;
  int Get_FinalStat() const;
  // Only materials are counted.
  void Set_ObtainItemCount(int amount);
  int Get_UpgradeNeedTotalAmount() const;
  // The statistics keys that count obtaining this item and upgrading it fully.
  int Get_StatisticsType() const;
  int Get_MaxEnchantStatisticsType() const;

  int uID = 0;
  int itemID = 0;
  std::string itemKey;
  int itemType = 0;
  int itemNameTextID = 0;
  int itemDescTextID = 0;
  // The ids of the looks that the item puts on, apart by commas.
  std::string lookOutInfo;
  int iconInfo = 0;
  int iRestrictionLv = 0;
  int itemGrade = ITEM_GRADE::NONE;
  int fixPrice = 0;
  int maxDurabilityVal = 0;
  int curDurabilityVal = 0;
  // Materials already put into the next upgrade.
  int enchantCount = 0;
  int maxEnchantVal = 0;
  int curEnchantVal = 0;
  std::vector<ItemAttributeInfo> attributeList;
  int itemCount = 0;
  // The item that replaces this retired one.
  int ItemChangeTarget = 0;
  bool isNew = false;
};

// Every path is empty where the table gives none, and for an id that is no rider's.
struct ItemLookOutData {
  std::string Get_PathData(PathType kind, int bodyId) const;
  std::string Get_LookOutModelPath(int bodyId) const { return Get_PathData(PathType::ModlePath, bodyId); }
  std::string Get_LookOutMaterialPath(int bodyId) const { return Get_PathData(PathType::MaterialPath, bodyId); }
  // The model to use when no pads are worn.
  std::string Get_LookOutOffModelPath(int bodyId) const { return Get_PathData(PathType::OffModlePath, bodyId); }
  std::string Get_IconPath(int bodyId) const { return Get_PathData(PathType::IconPath, bodyId); }

  int iID = 0;
  // By rider, in the order of kRiderIds, then by PathType.
  std::array<std::array<std::string, 4>, kRiderIds.size()> paths;
};

}  // namespace game
