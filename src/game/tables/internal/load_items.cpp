/*
 * Reads the item tables from the source into TableManager: catalogue, looks, upgrades, shop and
 * random boxes. Small readers turn one row each into a record, and LoadItemTables runs them in a
 * fixed order. The catalogue comes first, because FinishCatalogue and the check on looks search it
 * by item id.
 */
#include <fmt/core.h>

#include "game/tables/internal/loaders.h"

namespace game {
namespace {

constexpr int kAttributeColumns = 6;
// Rows that claim more materials than this are kept without materials.
constexpr int kOlderMaterialColumns = 3;

// Numbered("Rate", 2) gives "Rate2".
std::string Numbered(const char* column, int number) { return column + std::to_string(number); }

ItemData ReadItem(const TableRow& row) {
  ItemData item;
  item.itemID = row.Int("ID");
  item.itemNameTextID = row.Int("ItemName");
  item.itemDescTextID = row.Int("ItemDescription");
  item.itemKey = row.Text("Key");
  item.itemType = TableManager::Get_ItemType(item.itemKey);
  item.lookOutInfo = row.Text("LookOutInfo");
  item.iconInfo = row.Int("IconInfo");
  item.iRestrictionLv = row.Int("RestrictionLv");
  item.itemGrade = TableManager::Get_ItemGrade(row.Text("ItemGrade"));
  item.fixPrice = row.Int("FixPrice");
  item.maxDurabilityVal = row.Int("DurabilityMax");
  item.maxEnchantVal = row.Int("EnchantValueMax");
  item.ItemChangeTarget = row.Int("ItemChangeTarget");
  for (int i = 1; i <= kAttributeColumns; ++i) {
    const ItemAttributeInfo attribute{row.Int(Numbered("ItemAttribute", i)), row.Int(Numbered("ItemAttributeVal", i))};
    // An attribute needs both a key and a value above zero, so the list may be shorter than the
    // six columns.
    if (attribute.statKey > 0 && attribute.statValue > 0) item.attributeList.push_back(attribute);
  }
  return item;
}

// Needs the whole catalogue, because an attribute names another row.
void FinishCatalogue(TableManager& tables) {
  for (ItemData& item : tables.dicItemData) {
    for (const auto& attribute : item.attributeList) {
      const ItemData* stat = tables.Get_DBItem(attribute.statKey);
      // Replaces the value read from DurabilityMax; if several attributes match, the last one
      // wins.
      if (stat && stat->Check_ItemType(ITEM_TYPE::STAT_RUNSPEED)) item.maxDurabilityVal = attribute.statValue;
    }
    // Ungraded items, whole sets and items with a change target stay out of the drawable lists.
    if (item.itemGrade != ITEM_GRADE::NONE && !item.Check_TypeIsSet() && item.ItemChangeTarget == 0) {
      tables.drawableItems[item.itemGrade].push_back(item.itemID);
    }
  }
}

ItemLookOutData ReadLook(const TableRow& row) {
  // The position in this list is the position in look.paths, so its order must not change and
  // paths may not outgrow it.
  static const std::string kPrefixes[] = {"st_", "de_", "ma_"};
  ItemLookOutData look{.iID = row.Int("ID")};
  for (std::size_t rider = 0; rider < look.paths.size(); ++rider) {
    const std::string& prefix = kPrefixes[rider];
    const std::string icon = row.Text(prefix + "icon_info");
    look.paths[rider] = {row.ModelPath(prefix + "look_info"), row.MaterialPath(prefix + "texture_info"),
                         row.ModelPath(prefix + "look_info_Off"), icon == "0" ? "" : icon};
  }
  return look;
}

ItemEnchantData ReadOlderUpgrade(const TableRow& row) {
  ItemEnchantData upgrade{row.Int("ID"), row.Int("ReinforcePrice"), row.Int("ItemAttributeCount")};
  // The count is still stored, so it can be above 3 while the material map is empty.
  if (upgrade.iItemAttributeCount > kOlderMaterialColumns) return upgrade;
  for (int i = 1; i <= upgrade.iItemAttributeCount; ++i) {
    // The map's keys start at 1, like the column numbers.
    upgrade.dicEnchantMaterialInfo[i] = {row.Int(Numbered("ItemAttribute", i)),
                                         row.Int(Numbered("ItemAttributeVal", i))};
  }
  return upgrade;
}

ShopItemData ReadShopItem(const TableRow& row) {
  return {.iSellItemIdx = row.Int("SellItemIndex"),
          .iItemID = row.Int("ItemID"),
          .iItemCount = row.Int("ItemCount"),
          .iItemReinforce = row.Int("ItemReinforce"),
          .priceType = row.Int("PriceType") == 1 ? PRICE_TYPE::GOLD : PRICE_TYPE::CASH,
          .iItemPrice = row.Int("ItemPrice"),
          .iStItemLocation = row.Int("StItemLocation"),
          .iDeItemLocation = row.Int("DeItemLocation"),
          .iMaItemLocation = row.Int("MaItemLocation")};
}

TableRandomBoxInfo ReadBoxRoll(const TableRow& row) {
  TableRandomBoxInfo roll{row.Int("BoxID"), row.Int("Number"), row.Int("ItemID"), row.Int("TotalRate")};
  int rate = 0;
  int column = roll.percentages.size();
  for (auto& band : roll.percentages) {
    // The bands hold running sums, read from the highest column down to 1. Three rates of 10, 30
    // and 60, in reading order, become the limits 10, 40 and 100.
    rate += row.Int(Numbered("Rate", column));
    band = {rate, row.Text(Numbered("Class", column)), row.Int(Numbered("Count", column))};
    --column;
  }
  return roll;
}

TableItemEnchantDisassemleData ReadUpgrade(const TableRow& row) {
  TableItemEnchantDisassemleData upgrade{row.Int("ReinforcePrice"), row.Int("DismantlePrice"),
                                         row.Int("StatAttributeKey"), row.Int("EnchantMaterialKey")};
  // Level 1 reads only what dismantling returns; the material need and stat modifier are read from
  // level 2 on.
  upgrade.infos[0].obtainMaterial = row.Int("DismantleItemObtain1");
  for (int level = 2; level <= kMaxUpgradeLevel; ++level) {
    // Level 2 goes to infos[1], level 5 to infos[4].
    upgrade.infos[level - 1] = {row.Int(Numbered("ReinforceMaterialNeed_", level)),
                                row.Int(Numbered("DismantleItemObtain", level)),
                                row.Int(Numbered("StatModifier", level))};
  }
  return upgrade;
}

}  // namespace

void LoadItemTables(TableManager& tables, const TableManager::Source& source) {
  LoadTable(source, "ItemData", "ID", tables.dicItemData, ReadItem);
  // Must wait for the last catalogue row, since an attribute may refer to any of them.
  FinishCatalogue(tables);
  LoadTable(source, "ItemLookOutData", "ID", tables.dicItemLookOutData, [&](const TableRow& row) {
    // A look whose id has no catalogue row is reported as a failure of that row.
    if (!tables.Get_DBItem(row.Int("ID"))) row.Fail(fmt::format("item {} is not in the catalogue", row.Int("ID")));
    return ReadLook(row);
  });
  LoadTable(source, "ItemEnchant", "ID", tables.dicItemEnchantData, ReadOlderUpgrade);
  LoadTable(source, "ShopItemListData", "SellItemIndex", tables.dicShopImteData, ReadShopItem);
  ForEachRow(source, "RandomBox",
             [&](const TableRow& row) { tables.tableRandomBoxData.Add(row.Int("BoxID"), ReadBoxRoll(row)); });
  ForEachRow(source, "ItemEnchantDisassemble", [&](const TableRow& row) {
    // Upgrade data is filed under grade and type together, not under an item id.
    tables.tableItemEnchantDisassembleManager.Add(TableManager::Get_ItemGrade(row.Text("ItemGrade")),
                                                  TableManager::Get_ItemType(row.Text("ItemType")), ReadUpgrade(row));
  });
}

}  // namespace game
