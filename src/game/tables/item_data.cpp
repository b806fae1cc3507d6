/*
 * Makes owned items from catalogue rows and works out their stats, statistics keys and look paths.
 * The upgrade levels come from the shared table manager through Tables(). Their bonus is summed
 * afresh on each call and not stored in the item, so it follows curEnchantVal at once.
 */
#include "game/tables/item_data.h"

#include "game/tables/table_manager.h"

namespace game {
namespace {

bool HasGrade(const ItemData& item) { return item.itemGrade >= ITEM_GRADE::D && item.itemGrade <= ITEM_GRADE::SS; }

int UpgradeBonus(const ItemData& item) {
  if (!HasGrade(item)) return 0;
  const auto levels = Tables().Get_UpgradeStats(item.itemGrade, item.itemType);
  int bonus = 0;
  // Stops at the level reached or at the end of the table: at curEnchantVal 3, modifiers of 5, 6,
  // 7 and 8 give 18.
  for (int i = 0; i < item.curEnchantVal && i < std::ssize(levels); ++i) bonus += levels[i].statModifier;
  return bonus;
}

}  // namespace

ItemData::ItemData(const ItemData* row, bool isNew) {
  if (!row) return;
  *this = *row;
  curDurabilityVal = maxDurabilityVal;
  // A set starts fully upgraded. Other items start at 1, which already counts the first level's
  // modifier.
  curEnchantVal = Check_TypeIsSet() ? maxEnchantVal : 1;
  enchantCount = 0;
  itemCount = 0;
  this->isNew = isNew;
}

int ItemData::Get_Stat(int statKey) const {
  int value = 0;
  for (const auto& attribute : attributeList) {
    // A stat listed twice takes its last value here, while Get_FinalStat adds both.
    if (attribute.statKey == statKey) value = attribute.statValue;
  }
  return value + UpgradeBonus(*this);
}

int ItemData::Get_FinalStat() const {
  int sum = UpgradeBonus(*this);
  for (const auto& attribute : attributeList) sum += attribute.statValue;
  return sum;
}

void ItemData::Set_ObtainItemCount(int amount) {
  if (Check_TypeIsMaterial()) itemCount += amount;
}

int ItemData::Get_UpgradeNeedTotalAmount() const { return Tables().Get_UpgradeNeedMaterialAmount(*this); }

int ItemData::Get_StatisticsType() const {
  using namespace E_STATISTICS_KEY;
  // The keys must run in grade order without gaps: grade B lies two above D and gives the D key
  // plus 2.
  if (HasGrade(*this) && Check_TypeIsWear()) return KEY_ITEM_D_WEAR_OBTAIN + itemGrade - ITEM_GRADE::D;
  if (HasGrade(*this) && Check_TypeIsBike()) return KEY_ITEM_D_BIKE_OBTAIN + itemGrade - ITEM_GRADE::D;
  return KEY_ITEM_D_WEAR_OBTAIN;
}

int ItemData::Get_MaxEnchantStatisticsType() const {
  return HasGrade(*this) ? E_STATISTICS_KEY::KEY_ITEM_D_MAX_ENCHANT + itemGrade - ITEM_GRADE::D : 0;
}

std::string ItemLookOutData::Get_PathData(PathType kind, int bodyId) const {
  const auto column = static_cast<std::size_t>(kind);
  for (std::size_t rider = 0; rider < kRiderIds.size(); ++rider) {
    // The column is checked against the array first, so an unknown kind gives an empty path.
    if (kRiderIds[rider] == bodyId && column < paths[rider].size()) return paths[rider][column];
  }
  return {};
}

}  // namespace game
