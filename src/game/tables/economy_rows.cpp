/*
 * Answers lookups in the box and upgrade tables, where an unknown key gives an empty span or null
 * instead of an error. Upgrade levels count from 1 but `infos` from 0, so level 3 is read from
 * infos[2], and level 0 has no entry.
 */
#include "game/tables/economy_rows.h"

#include <algorithm>

#include "game/tables/extension_method.h"

namespace game {

std::span<const TableRandomBoxInfo> TableRandomBoxManager::Get_RandomBoxItems(int boxId) const {
  const auto found = randomTable.find(boxId);
  if (found == randomTable.end()) return {};
  // The span looks into the stored vector, so adding another row to this box may leave it
  // dangling.
  return found->second;
}

int TableItemEnchantDisassemleData::Get_ReinforceNeedAmount(int level) const {
  if (level < 0) return kLevelTooLow;
  if (level > kMaxUpgradeLevel) return kLevelTooHigh;
  return infos.back().needMaterial;
}

int TableItemEnchantDisassemleData::Get_DisassembleObtainAmount(int level) const {
  if (level < 0) return kLevelTooLow;
  if (level > kMaxUpgradeLevel) return kLevelTooHigh;
  return level == 0 ? 0 : infos[level - 1].obtainMaterial;
}

int TableItemEnchantDisassemleData::Get_UpgradeStat(int level) const {
  // Unlike the two amounts, this gives no error codes: levels below 1 add 0, and levels above the
  // maximum read the last entry.
  return level < 1 ? 0 : infos[std::min(level, kMaxUpgradeLevel) - 1].statModifier;
}

const TableItemEnchantDisassemleData* TableEnchantDisassembleManager::Find(int grade, int type) const {
  const auto found = itemDetailData.find({grade, type});
  return found == itemDetailData.end() || ExtensionMethod::Check_TypeIsSet(type) ? nullptr : &found->second;
}

}  // namespace game
