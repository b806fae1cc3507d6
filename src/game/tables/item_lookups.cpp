// The table manager's lookups for items: kinds, looks, draws, upgrades and sprites.
#include <algorithm>
#include <utility>

#include "engine/core/text.h"
#include "engine/scene/run.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

using namespace ITEM_TYPE;

struct TypeWord {
  std::string_view word;
  int type;
};

// Compared with the whole key, case included, and ahead of the word list below.
constexpr TypeWord kWholeKeys[] = {{"Gold", RESOURCE_GOLD},
                                   {"Cash", RESOURCE_CASH},
                                   {"Trick Point", RESOURCE_TRICK},
                                   {"Health Point", RESOURCE_ACTION_POINT},
                                   {"Exp", RESOURCE_EXP},
                                   {"Sec", RESOURCE_TIME},
                                   {"Rudoz", CHRACTER},
                                   {"DeVito", CHRACTER},
                                   {"Marie", CHRACTER}};

// The first word that a key contains decides.
constexpr TypeWord kKeyWords[] = {{"AiNpc", ItemType_Enemy},
                                  {"Skill", RESOURCE_TRICK},
                                  {"MapDivodovor", MAP_01_DIVODOVOR},
                                  {"bikeframe", EQUIP_BIKE_FRAME},
                                  {"bikesus", EQUIP_BIKE_SUSPENSION},
                                  {"bikefront", EQUIP_BIKE_FRONTTIRE},
                                  {"bikerear", EQUIP_BIKE_REARTIRE},
                                  {"bikesad", EQUIP_BIKE_SADDLE},
                                  {"bikegear", EQUIP_BIKE_GEAR},
                                  {"bikeset", EQUIP_BIKE_SET},
                                  {"helmet", EQUIP_WEAR_HELMET},
                                  {"jersey", EQUIP_WEAR_JERSEY},
                                  {"pants", EQUIP_WEAR_PANTS},
                                  {"shoes", EQUIP_WEAR_SHOES},
                                  {"gloves", EQUIP_WEAR_GLOVES},
                                  {"pad", EQUIP_WEAR_PADS},
                                  {"costume", EQUIP_WEAR_SET},
                                  {"Material", ENCHANTITEM},
                                  {"speed", STAT_TOPSPEED},
                                  {"zerotohundred", STAT_ZERO_TO_HUNDRED},
                                  {"durability", STAT_RUNSPEED},
                                  {"jump", STAT_JUMP},
                                  {"handling", STAT_MAXBOOSTER},
                                  {"boostercharge", STAT_BOOSTER_CHARGE},
                                  {"endurance", ItemType_GetStat_Endurance},
                                  {"physicalstrength", ItemType_GetStat_PhysicalStrength},
                                  {"agility", ItemType_GetStat_Agility},
                                  {"balance", ItemType_GetStat_Balance}};

// Sprite names for one material, chosen by whether the caller holds its key or its id. The two can
// differ: Material10 is cloth by key and panel by id.
struct MaterialSprites {
  std::string_view key;
  const char* byKey;
  const char* byId;
};

// In the order of the materials' ids.
constexpr MaterialSprites kMaterialSprites[] = {
    {"Material01", "tape", "tape"},       {"Material02", "md", "md"},
    {"Material03", "bolt", ""},           {"Material04", "chain", "chain"},
    {"Material05", "welder", "welder"},   {"Material06", "compressor", "compressor"},
    {"Material07", "spanner", "spanner"}, {"Material08", "pad", "pad"},
    {"Material09", "plastic", "plastic"}, {"Material10", "cloth", "panel"},
    {"Material11", "wire", "wire"},       {"Material12", "Ironing", ""},
    {"Material13", "Iewing", "Iewing"},   {"Material14", "adhesive", "adhesive"}};

// The weight of the part and tier digits in an equipment id.
constexpr int kPartStep = 10000;
// The part digit starts at 10000, so a tier may reach 99 without running into it.
constexpr int kTierStep = 100;

bool IsPart(int part) { return part >= 2 && part <= 7; }

// Filters before drawing, so a single pick is enough and an excluded id can't come up. When
// nothing is left the result is 0, which callers must be ready for.
int DrawExcept(std::span<const int> candidates, std::span<const int> excluded) {
  std::vector<int> open;
  for (int id : candidates) {
    if (!TableManager::Check_ExeptionItemArray(excluded, id)) open.push_back(id);
  }
  return open.empty() ? 0 : GameRandom().Pick(open);
}

// The shared lookup behind the material, price and amount methods, which turn a missing row into
// 0.
const TableItemEnchantDisassemleData* UpgradeRow(const TableManager& tables, const ItemData& item) {
  return tables.tableItemEnchantDisassembleManager.Find(item.itemGrade, item.itemType);
}

}  // namespace

int TableManager::Get_ItemGrade(std::string_view letter) {
  static constexpr std::string_view kLetters[] = {"D", "C", "B", "A", "S", "SS"};
  for (int grade = ITEM_GRADE::D; grade <= ITEM_GRADE::SS; ++grade) {
    // The letters are indexed from D, so their order must match the ITEM_GRADE values. Whole texts
    // are compared, which tells "S" from "SS"; a small "s" gives NONE.
    if (kLetters[grade - ITEM_GRADE::D] == letter) return grade;
  }
  return ITEM_GRADE::NONE;
}

// Tries the exact keys first, then the contained words, and falls back to RESOURCE_GOLD. "Cash"
// gives RESOURCE_CASH, but "Cash2" matches neither list and ends up as gold.
int TableManager::Get_ItemType(std::string_view key) {
  for (const auto& [word, type] : kWholeKeys) {
    if (key == word) return type;
  }
  for (const auto& [word, type] : kKeyWords) {
    // A key holding both "jersey" and "speed" becomes a jersey, since that word stands higher in
    // the list.
    if (key.find(word) != key.npos) return type;
  }
  return RESOURCE_GOLD;
}

// Picks one look from a comma-separated list by its place, counted from 0: "12, 34" at position 1
// looks up 34. A place outside the list or an entry that is no number gives null.
const ItemLookOutData* TableManager::GetItemLookOutData(std::string_view itemIds, int position) const {
  const auto entries = Split(itemIds, ',');
  if (position < 0 || position >= std::ssize(entries)) return nullptr;
  const auto id = ParseInt(Trim(entries[position]));
  // The range is checked before the cast, so a larger number can't turn into the id of another
  // look.
  return id && std::in_range<int>(*id) ? GetItemLookOutData(static_cast<int>(*id)) : nullptr;
}

std::string TableManager::Get_ItemIcon(int itemId, int bodyId) const {
  const auto* look = GetItemLookOutData(itemId);
  return look ? look->Get_IconPath(bodyId) : std::string();
}

// Ids 42010001 to 42010005 make tiers 11 to 15 from their last digit. Set 42010003 is tier 13, so
// part 2 is 42000001 + 1300 + 20000 = 42021301. An unknown set gives 0.
int TableManager::Get_CostumePartsIndex(int setId, COSTUME_PARTS part) {
  const int tier = setId == 42010099 ? 99 : setId >= 42010001 && setId <= 42010005 ? 10 + setId % 10 : 0;
  if (tier == 0) return 0;
  const int number = static_cast<int>(part);
  // A part outside 2 to 7 still gets the tier's base id, 42001301 for tier 13.
  return 42000001 + tier * kTierStep + (IsPart(number) ? number * kPartStep : 0);
}

// Set 41011201 is tier 12, so part 3 is 41000001 + 1200 + 30000 = 41031201. Unlike with costumes,
// a part outside 2 to 7 gives 0.
int TableManager::Get_BikeSetPartsIndex(int setId, BIKESET_PARTS part) {
  const int tier = setId == 41010099   ? 99
                   : setId == 41011101 ? 11
                   : setId == 41011201 ? 12
                   : setId == 41011301 ? 13
                                       : 0;
  const int number = static_cast<int>(part);
  return tier != 0 && IsPart(number) ? 41000001 + tier * kTierStep + number * kPartStep : 0;
}

bool TableManager::Check_ExeptionItemArray(std::span<const int> ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const ItemData* TableManager::Get_RandomGradeItemDats(std::span<const int> excluded,
                                                      std::string_view gradeLetter) const {
  // The maximum keeps the index from falling below D. When the exclusions leave nothing,
  // Get_DBItem is asked for id 0.
  return Get_DBItem(DrawExcept(drawableItems[std::max(Get_ItemGrade(gradeLetter), ITEM_GRADE::D)], excluded));
}

int TableManager::Get_RandomEnchantItem(std::span<const int> excluded) {
  return DrawExcept(ENCHANT_KEY::kAll, excluded);
}

int TableManager::Get_RandomConsumItem(std::span<const int> excluded) { return DrawExcept(CONSUM_KEY::kAll, excluded); }

float TableManager::Get_RandomBoxOpenTime(int boxId) {
  switch (boxId) {
    case TYPE_KEY::ITEM_RANDOMBOX_BRONZE: return 60;
    case TYPE_KEY::ITEM_RANDOMBOX_SILVER: return 180;
    case TYPE_KEY::ITEM_RANDOMBOX_GOLD: return 360;
    case TYPE_KEY::ITEM_RANDOMBOX_CRYSTAL: return 720;
    // An id that isn't listed gets the longest of these times.
    default: return 1440;
  }
}

int TableManager::Get_RandomBoxReward(int chapter) {
  // Has to come first, as the later checks lack bounds of their own: chapter 1 would pass as
  // silver and 10 as crystal. What remains is silver for 2 to 4, gold for 5 to 7 and crystal for 8
  // and 9.
  if (chapter < 2 || chapter > 9) return TYPE_KEY::ITEM_RANDOMBOX_BRONZE;
  if (chapter <= 4) return TYPE_KEY::ITEM_RANDOMBOX_SILVER;
  return chapter <= 7 ? TYPE_KEY::ITEM_RANDOMBOX_GOLD : TYPE_KEY::ITEM_RANDOMBOX_CRYSTAL;
}

int TableManager::Get_UpgradeMaterial(const ItemData& item) const {
  const auto* row = UpgradeRow(*this, item);
  return row ? row->enchantMaterial : 0;
}

std::string TableManager::Get_UpgradeMaterialSprite(const ItemData& item) const {
  // The material is an int, so the name comes from byId and not from byKey.
  return Get_MaterialSpriteName(Get_UpgradeMaterial(item));
}

// The price goes by grade and type alone; the item's current level matters for the amounts below,
// not here.
int TableManager::Get_UpgradeCost(const ItemData& item) const {
  const auto* row = UpgradeRow(*this, item);
  return row ? row->reinforcePrice : 0;
}

int TableManager::Get_DisassembleCost(const ItemData& item) const {
  const auto* row = UpgradeRow(*this, item);
  return row ? row->disassemblePrice : 0;
}

int TableManager::Get_UpgradeNeedMaterialAmount(const ItemData& item) const {
  const auto* row = UpgradeRow(*this, item);
  return row ? row->Get_ReinforceNeedAmount(item.curEnchantVal) : 0;
}

int TableManager::Get_DisassembleMaterialAmount(const ItemData& item) const {
  const auto* row = UpgradeRow(*this, item);
  return row ? row->Get_DisassembleObtainAmount(item.curEnchantVal) : 0;
}

// The span points at data that the table's row holds, so it must not outlive the table. Without a
// row it is empty, which makes the sum in UpgradeBonus 0.
std::span<const ReinforceDisassembleInfo> TableManager::Get_UpgradeStats(int grade, int type) const {
  const auto* row = tableItemEnchantDisassembleManager.Find(grade, type);
  if (!row) return {};
  return row->infos;
}

int TableManager::Get_UpgradeAddStat(int grade, int type, int level) const {
  const auto* row = tableItemEnchantDisassembleManager.Find(grade, type);
  return row ? row->Get_UpgradeStat(level) : 0;
}

int TableManager::Get_UpgradeAddStat(const ItemData& item) const {
  return Get_UpgradeAddStat(item.itemGrade, item.itemType, item.curEnchantVal);
}

std::string TableManager::Get_GradeSpriteName(int grade) {
  static constexpr const char* kEndings[] = {"d", "c", "b", "a", "s", "ss"};
  // Checked before the index is formed; an unknown grade shows the D badge.
  const bool known = grade >= ITEM_GRADE::D && grade <= ITEM_GRADE::SS;
  return std::string("Icon_Badge_") + kEndings[known ? grade - ITEM_GRADE::D : 0];
}

std::string TableManager::Get_BoxSprite(int boxId) {
  // The last digit of a random box's id picks the image: an id ending in 3 gives Image_Box_3.
  // Other ids get image 1.
  return "Image_Box_" + std::to_string(ExtensionMethod::Check_IsRandomBox(boxId) ? boxId % 10 : 1);
}

std::string TableManager::Get_MaterialSpriteName(std::string_view materialKey) {
  for (const auto& sprites : kMaterialSprites) {
    if (sprites.key == materialKey) return sprites.byKey;
  }
  return {};
}

std::string TableManager::Get_MaterialSpriteName(int materialId) {
  // Guards the index below, which also needs the fourteen ids to be consecutive and the list to
  // keep their order.
  if (materialId < TYPE_KEY::ENCHANTITEM_01_TAPE || materialId > TYPE_KEY::ENCHANTITEM_14_GLUE) return {};
  return kMaterialSprites[materialId - TYPE_KEY::ENCHANTITEM_01_TAPE].byId;
}

std::string TableManager::Get_ConsumableItemSpriteName(int consumableId) {
  switch (consumableId) {
    case CONSUM_KEY::CONSUMABLEITEM_ACTIVE_01: return "Icon_ActivePower";
    case CONSUM_KEY::CONSUMABLEITEM_ACTIVE_02: return "Icon_ActiveSpeed";
    case CONSUM_KEY::CONSUMABLEITEM_PASSIVE_00: return "Icon_PassiveHp";
    case CONSUM_KEY::CONSUMABLEITEM_PASSIVE_01: return "Icon_PassivePower";
    case CONSUM_KEY::CONSUMABLEITEM_PASSIVE_02: return "Icon_PassiveSpeed";
    // Also serves ids that match none of the cases above.
    default: return "Icon_ActiveHp";
  }
}

}  // namespace game
