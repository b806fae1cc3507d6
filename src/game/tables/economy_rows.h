// The rows around items: what reward boxes hold, what upgrading and dismantling cost and give, and the shop list.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/tables/ids.h"

namespace game {

struct RandomboxContentPercentage {
  // Cumulative, in percent.
  int rate = 0;
  std::string equipItemClass;
  int count = 0;
};

// One roll of a box.
struct TableRandomBoxInfo {
  int boxID = 0;
  int number = 0;
  // One of the TYPE_KEY::RANDOMBOX_ kinds.
  int itemID = 0;
  int totalRate = 0;
  // The file's third band comes first.
  std::array<RandomboxContentPercentage, 3> percentages;
};

class TableRandomBoxManager {
 public:
  void Add(int boxId, TableRandomBoxInfo row) { randomTable[boxId].push_back(std::move(row)); }
  std::span<const TableRandomBoxInfo> Get_RandomBoxItems(int boxId) const;

 private:
  std::map<int, std::vector<TableRandomBoxInfo>> randomTable;
};

// One upgrade level.
struct ReinforceDisassembleInfo {
  int needMaterial = 0;
  int obtainMaterial = 0;
  int statModifier = 0;
};

// Upgrading and dismantling for one grade and item type.
struct TableItemEnchantDisassemleData {
  // What the two amounts answer for a level outside 0..5.
  static constexpr int kLevelTooLow = -1;
  static constexpr int kLevelTooHigh = -2;

  // Every step needs as much as the last one.
  int Get_ReinforceNeedAmount(int level) const;
  int Get_DisassembleObtainAmount(int level) const;
  // What that level adds to the one before.
  int Get_UpgradeStat(int level) const;

  // Gold for each piece of material fed in.
  int reinforcePrice = 0;
  int disassemblePrice = 0;
  int statKey = 0;
  int enchantMaterial = 0;
  std::array<ReinforceDisassembleInfo, kMaxUpgradeLevel> infos;
};

class TableEnchantDisassembleManager {
 public:
  // The first row of a grade and type stays.
  void Add(int grade, int type, const TableItemEnchantDisassemleData& row) {
    itemDetailData.emplace(std::pair(grade, type), row);
  }
  // Sets are never upgraded and have no row.
  const TableItemEnchantDisassemleData* Find(int grade, int type) const;

 private:
  std::map<std::pair<int, int>, TableItemEnchantDisassemleData> itemDetailData;
};

struct EnchantAttributeInfo {
  int iItemIdx = 0;
  int iItemCount = 0;
};

// The older upgrade costs, by item.
struct ItemEnchantData {
  int iItemId = 0;
  int iReinforcePrice = 0;
  int iItemAttributeCount = 0;
  std::map<int, EnchantAttributeInfo> dicEnchantMaterialInfo;
};

struct ShopItemData {
  int iSellItemIdx = 0;
  int iItemID = 0;
  int iItemCount = 0;
  int iItemReinforce = 0;
  int priceType = PRICE_TYPE::GOLD;
  int iItemPrice = 0;
  int iStItemLocation = 0, iDeItemLocation = 0, iMaItemLocation = 0;
};

}  // namespace game
