// What a rider owns and wears, and the stats that come of it.
#include <algorithm>
#include <array>

#include "game/player/character_db.h"
#include "game/player/counting.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

using Field = int CharacterDB::*;

// An item type and the rider's field that holds the uid worn there. A field of 0 means the slot is
// empty.
struct Slot {
  int type;
  Field uid;
};

// Clothes and bike follow the same rules; each names its own steps of putting an item on.
void Progress_Costum(CharacterDB& rider);
void Progress_Bike(CharacterDB& rider);
void Progress_WearEquipDIc(CharacterDB& rider, int itemUID, int type);
void Progress_BikeEquipDic(CharacterDB& rider, int itemUID, int type);

// One constant description of clothes or of a bike, so that the functions below serve both. It
// holds pointers to members and no rider's data.
struct Outfit {
  // In the inventory's order, which ends with the set.
  std::array<Slot, 7> slots;
  StatItemTable CharacterDB::*statItems;
  // The keys of the blank items that stand for each stat once a set has been taken off.
  std::array<int, CHAR_STAT::kAll.size()> blankKeys;
  int (*basicItemID)(int type);
  // Takes the set off with every part, leaving blank items for the stats.
  void (*takeOffSet)(CharacterDB& rider);
  // Files the item, owned or basic, under each stat that it gives.
  void (*fileByStat)(CharacterDB& rider, int itemUID, int type);

  // Relies on the set standing last in slots; a part added after it would be taken for the set.
  const Slot& Set() const { return slots.back(); }
};

constexpr Outfit kWear{{{{ITEM_TYPE::EQUIP_WEAR_HELMET, &CharacterDB::equipedHelmtUID},
                         {ITEM_TYPE::EQUIP_WEAR_JERSEY, &CharacterDB::equipedUpperBodyUID},
                         {ITEM_TYPE::EQUIP_WEAR_PANTS, &CharacterDB::equipedLowerBodyUID},
                         {ITEM_TYPE::EQUIP_WEAR_GLOVES, &CharacterDB::equipedGlovesUID},
                         {ITEM_TYPE::EQUIP_WEAR_SHOES, &CharacterDB::equipedShoesUID},
                         {ITEM_TYPE::EQUIP_WEAR_PADS, &CharacterDB::equipedSafePadsUID},
                         {ITEM_TYPE::EQUIP_WEAR_SET, &CharacterDB::equipedCostumUID}}},
                       &CharacterDB::wearEquipItems,
                       {42020101, 42030101, 42040101, 42050101, 42060101, 42070101},
                       ExtensionMethod::Get_BasicWearUID,
                       Progress_Costum,
                       Progress_WearEquipDIc};
constexpr Outfit kBike{{{{ITEM_TYPE::EQUIP_BIKE_FRAME, &CharacterDB::equipedBikeFrameUID},
                         {ITEM_TYPE::EQUIP_BIKE_SUSPENSION, &CharacterDB::equipedBikeSusUID},
                         {ITEM_TYPE::EQUIP_BIKE_GEAR, &CharacterDB::equipedBikeGearUID},
                         {ITEM_TYPE::EQUIP_BIKE_SADDLE, &CharacterDB::equipedBikeSadUID},
                         // Crossed, as existing save files have them.
                         {ITEM_TYPE::EQUIP_BIKE_REARTIRE, &CharacterDB::equipedBikeFrontUID},
                         {ITEM_TYPE::EQUIP_BIKE_FRONTTIRE, &CharacterDB::equipedBikeRearUID},
                         {ITEM_TYPE::EQUIP_BIKE_SET, &CharacterDB::equipedBikeSetItemUID}}},
                       &CharacterDB::bikeEquipItems,
                       {41020103, 41030103, 41040103, 41050103, 41060103, 41070103},
                       ExtensionMethod::Get_BasicBikeUID,
                       Progress_Bike,
                       Progress_BikeEquipDic};
constexpr const Outfit* kOutfits[] = {&kWear, &kBike};

struct StatFields {
  int stat;
  Field base;
  Field equipment;
};
// Two equipment fields are named unlike their stat: RUNSPEED adds up in iEquipStatDurability and
// TOTALPOWER in iEquipStatHandling.
constexpr StatFields kStats[] = {
    {CHAR_STAT::SPEED, &CharacterDB::iCharSpeed, &CharacterDB::iEquipStatSpeed},
    {CHAR_STAT::ZEROTOHUNDRED, &CharacterDB::iCharZeroToHundred, &CharacterDB::iEquipStatZeroToHundress},
    {CHAR_STAT::RUNSPEED, &CharacterDB::iCharRunSpeed, &CharacterDB::iEquipStatDurability},
    {CHAR_STAT::JUMP, &CharacterDB::iCharJump, &CharacterDB::iEquipStatJump},
    {CHAR_STAT::TOTALPOWER, &CharacterDB::iCharTotalPower, &CharacterDB::iEquipStatHandling},
    {CHAR_STAT::POWERCHARGE, &CharacterDB::iCharBoosterCharge, &CharacterDB::iEquipStatBoosterCharge},
};

const StatFields* FindStat(int stat) {
  const StatFields* found = std::ranges::find(kStats, stat, &StatFields::stat);
  return found == std::end(kStats) ? nullptr : found;
}

// Null for a type that has no slot.
Field FindSlot(int type) {
  for (const Outfit* outfit : kOutfits) {
    for (const Slot& slot : outfit->slots) {
      if (slot.type == type) return slot.uid;
    }
  }
  return nullptr;
}

// Prefers the rider's own item and falls back on the basic item of that type. The pointer is
// borrowed, so callers must not delete it or keep it past the item's removal.
const ItemData* OwnedOrBasic(const CharacterDB& rider, const Outfit& outfit, int itemUID, int type) {
  const OwnedItem owned = rider.Get_OwnedItem(itemUID);
  return owned ? owned.get() : Tables().Get_DBItem(outfit.basicItemID(type));
}

// Groups copies by slot order, and by descending item id within a slot: helmets 12 and 15 and
// jersey 20 come out as 15, 12, 20. It also removes empty lists from the table it is given, which
// is why its callers are not const.
std::vector<ItemList> ListByPart(ItemListTable& table, const Outfit& outfit) {
  std::vector<int> itemIDs;
  for (const auto& [itemID, copies] : table) itemIDs.push_back(itemID);
  std::ranges::sort(itemIDs, std::greater());
  for (int itemID : itemIDs) {
    if (table.Find(itemID)->empty()) table.erase(itemID);
  }
  std::vector<ItemList> groups;
  for (const Slot& slot : outfit.slots) {
    for (int itemID : itemIDs) {
      // Ids erased above are still in itemIDs and come back as null here. The lists that remain
      // have at least one copy, so front() is valid.
      const ItemList* copies = table.Find(itemID);
      if (copies && copies->front()->itemType == slot.type) groups.push_back(*copies);
    }
  }
  return groups;
}

void EmptySlots(CharacterDB& rider, const Outfit& outfit) {
  for (const Slot& slot : outfit.slots) rider.*slot.uid = 0;
}

void TakeOffSet(CharacterDB& rider, const Outfit& outfit) {
  EmptySlots(rider, outfit);
  StatItemTable& statItems = rider.*outfit.statItems;
  statItems.clear();
  for (std::size_t i = 0; i < outfit.blankKeys.size(); ++i) {
    // The blank keys pair by position with CHAR_STAT::kAll, so both must keep the same order.
    statItems[CHAR_STAT::kAll[i]][outfit.blankKeys[i]] = std::make_shared<ItemData>();
  }
}

// An item new to a stat key pushes out whatever was filed there before; filing the same uid again
// just refreshes its entry. If item 7 gives stats A and B and item 9 then gives A, A holds 9 and B
// still holds 7.
void FileByStat(StatItemTable& statItems, const OwnedItem& item) {
  for (const ItemAttributeInfo& attribute : item->attributeList) {
    ItemTable& suppliers = statItems[attribute.statKey];
    if (!suppliers.contains(item->uID)) suppliers.clear();
    suppliers[item->uID] = item;
  }
}

void FileByStat(CharacterDB& rider, const Outfit& outfit, int itemUID, int type) {
  if (const OwnedItem item = rider.Get_OwnedItem(itemUID)) {
    FileByStat(rider.*outfit.statItems, item);
  } else if (const ItemData* basic = OwnedOrBasic(rider, outfit, itemUID, type)) {
    // The basic item is a row of the shared tables, so the rider gets a copy of its own to hold.
    FileByStat(rider.*outfit.statItems, std::make_shared<ItemData>(*basic));
  }
}

void Progress_Costum(CharacterDB& rider) { TakeOffSet(rider, kWear); }
void Progress_Bike(CharacterDB& rider) { TakeOffSet(rider, kBike); }
void Progress_WearEquipDIc(CharacterDB& rider, int itemUID, int type) { FileByStat(rider, kWear, itemUID, type); }
void Progress_BikeEquipDic(CharacterDB& rider, int itemUID, int type) { FileByStat(rider, kBike, itemUID, type); }

int SumOfStat(const StatItemTable& statItems, int stat) {
  int sum = 0;
  if (const ItemTable* suppliers = statItems.Find(stat)) {
    for (const auto& [uid, item] : *suppliers) AddTo(sum, item->Get_Stat(stat));
  }
  return sum;
}

}  // namespace

// Tries the uid as given, then a negative one without its sign: -12 finds item 12. The negation is
// done in 64 bits because the lowest int has no positive counterpart; it is clamped to the largest
// int instead.
OwnedItem CharacterDB::Get_OwnedItem(int itemUID) const {
  if (const OwnedItem* item = ownedItemsContainer.Find(itemUID)) return *item;
  return itemUID < 0 ? ownedItemsContainer.ValueOr(ClampToInt(-std::int64_t{itemUID})) : nullptr;
}

const ItemData* CharacterDB::Get_OwnedWearItem(int itemUID, int itemType) const {
  return OwnedOrBasic(*this, kWear, itemUID, itemType);
}

const ItemData* CharacterDB::Get_OwnedBikeItem(int itemUID, int itemType) const {
  return OwnedOrBasic(*this, kBike, itemUID, itemType);
}

std::vector<ItemList> CharacterDB::Get_WearItemData() { return ListByPart(wearEquipmentDic, kWear); }

std::vector<ItemList> CharacterDB::Get_BikeItemData() { return ListByPart(bikeEquipmentDic, kBike); }

// Takes a wearable or bike item out of both places that hold it: the list under its item id and
// the container keyed by uid. Items of other types are left alone.
void CharacterDB::Set_DeleteItem(int itemUID) {
  const OwnedItem item = ownedItemsContainer.ValueOr(itemUID);
  if (!item || !(item->Check_TypeIsWear() || item->Check_TypeIsBike())) return;
  ItemListTable& table = item->Check_TypeIsWear() ? wearEquipmentDic : bikeEquipmentDic;
  if (ItemList* copies = table.Find(item->itemID)) {
    std::erase_if(*copies, [itemUID](const OwnedItem& copy) { return copy->uID == itemUID; });
    if (copies->empty()) table.erase(item->itemID);
  }
  ownedItemsContainer.erase(itemUID);
}

// A missing material counts as 0, which would satisfy an amount of 0, so possession is tested
// separately.
bool CharacterDB::Check_HaveEnoughMaterial(int itemID, int amount) const {
  return Check_MaterialHave(itemID) && Get_MaterialCount(itemID) >= amount;
}

int CharacterDB::Get_MaterialCount(int itemID) const {
  const OwnedItem stock = materialItemDic.ValueOr(itemID);
  return stock ? stock->itemCount : 0;
}

void CharacterDB::Progress_ObtainEnchantItem(int itemID, const OwnedItem& newItem, int amount) {
  materialItemDic.Add(itemID, newItem);
  materialItemDic[itemID]->Set_ObtainItemCount(amount);
}

// All or nothing: a short stock stays as it is. A negative amount is refused because the sign is
// flipped below, and spending -5 would then add 5.
bool CharacterDB::Process_SpendMaterial(int itemID, int amount) {
  if (amount < 0 || !Check_HaveEnoughMaterial(itemID, amount)) return false;
  materialItemDic[itemID]->Set_ObtainItemCount(-amount);
  return true;
}

int CharacterDB::Get_ConsumAbleItemCount(int key) const { return consumableItemContainer.ValueOr(key); }

// The choice is reset to 0 before the stock is looked at, so it is gone even when spending fails,
// and the rider must choose again for the next use. Only a successful use reaches the statistics.
bool CharacterDB::To_SpendConsumable(int& chosen, int statistic) {
  int* held = consumableItemContainer.Find(std::exchange(chosen, 0));
  if (!held || *held <= 0) return false;
  --*held;
  Add_StatisticsValue(statistic, 1);
  return true;
}

bool CharacterDB::Process_SpendActiveItem() {
  return To_SpendConsumable(useActiveItem, E_STATISTICS_KEY::KEY_ACTIVE_CONSUM_USE);
}

bool CharacterDB::Process_SpendPassiveItem() {
  return To_SpendConsumable(usePassiveItem, E_STATISTICS_KEY::KEY_PASSIVE_CONSUM_USE);
}

// 0 stands both for an empty slot and for a type without a slot.
int CharacterDB::Get_EquipedItemUID(int type) const {
  const Field slot = FindSlot(type);
  return slot ? this->*slot : 0;
}

int CharacterDB::Get_EquipedItemID(int type) const {
  const OwnedItem item = Get_EquipedItem(type);
  return item ? item->itemID : 0;
}

bool CharacterDB::Check_ItemIsEquip(int itemUID) const {
  const auto holdsIt = [&](const Slot& slot) { return this->*slot.uid == itemUID; };
  return std::ranges::any_of(kWear.slots, holdsIt) || std::ranges::any_of(kBike.slots, holdsIt);
}

void CharacterDB::Progress_EquipItem(int itemUID) {
  const OwnedItem item = ownedItemsContainer.ValueOr(itemUID);
  if (!item) return;
  // The slot is written first, since Progress_EquipState adds up whatever the slots hold at that
  // moment.
  Set_EquipedItemUID(item->itemType, item->uID);
  Progress_EquipState();
}

// A set and single parts exclude each other. With set 30 on, helmet 12 first takes off the set,
// which zeroes the outfit's seven slots, and then only the helmet slot holds 12. With helmet 12
// and jersey 14 on, set 30 empties both slots before it is written. A type without a slot changes
// nothing.
void CharacterDB::Set_EquipedItemUID(int type, int itemUID) {
  const Field slot = FindSlot(type);
  if (!slot) return;
  const Outfit& outfit = ExtensionMethod::Check_TypeIsWear(type) ? kWear : kBike;
  if (this->*outfit.Set().uid != 0) outfit.takeOffSet(*this);
  // Has to precede the write below, as it zeroes the set's own slot too.
  if (type == outfit.Set().type) EmptySlots(*this, outfit);
  this->*slot = itemUID;
  outfit.fileByStat(*this, itemUID, type);
}

// Rebuilds the equipment sums from zero, so calling it again does not count an item twice. It
// reads the slots and not the stat tables; a uid the rider does not own adds nothing.
void CharacterDB::Progress_EquipState() {
  for (const StatFields& fields : kStats) this->*fields.equipment = 0;
  for (const Outfit* outfit : kOutfits) {
    for (const Slot& slot : outfit->slots) {
      const OwnedItem item = this->*slot.uid != 0 ? ownedItemsContainer.ValueOr(this->*slot.uid) : nullptr;
      if (!item) continue;
      for (const ItemAttributeInfo& attribute : item->attributeList) {
        // An attribute names its stat indirectly: statKey is the id of a table row, and that row's
        // itemType is the stat. Attributes that lead to no row or to no listed stat are skipped.
        const ItemData* statRow = Tables().Get_DBItem(attribute.statKey);
        const StatFields* fields = statRow ? FindStat(statRow->itemType) : nullptr;
        if (fields) AddTo(this->*fields->equipment, item->Get_Stat(fields->stat));
      }
    }
  }
}

int CharacterDB::Get_WearStat(int stat) const { return SumOfStat(wearEquipItems, stat); }

int CharacterDB::Get_BikeStat(int stat) const { return SumOfStat(bikeEquipItems, stat); }

// An unlisted stat starts from 1. The sum is made in 64 bits and then clamped, so a base of 4 with
// a modifier of 2 gives 6, and a huge saved base cannot wrap.
int CharacterDB::Get_CharacterStatTableIndex(int stat) const {
  const StatFields* fields = FindStat(stat);
  return ClampToInt(std::int64_t{fields ? this->*fields->base : 1} + Get_StatModifier(stat));
}

// Uses the sums left by Progress_EquipState, so that has to run after a change of equipment. Index
// 6 with equipment 3 gives 9; an unlisted stat gives 0.
int CharacterDB::Get_TotalStatTableID(int stat) const {
  const StatFields* fields = FindStat(stat);
  return fields ? ClampToInt(std::int64_t{Get_CharacterStatTableIndex(stat)} + this->*fields->equipment) : 0;
}

}  // namespace game
