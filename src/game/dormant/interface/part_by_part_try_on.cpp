/*
 * Dresses a try-on model from the catalogue ids in itemIDs. The Refresh methods copy in what the
 * rider has equipped, and PreEquipShopProduct strips the model and draws its wear or its bike
 * half. For each part, an id that comes with the whole outfit or bike set goes before the part's
 * own id.
 */
#include "game/dormant/interface/part_by_part_try_on.h"

#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

using namespace ITEM_TYPE;

constexpr int kWearTypes[] = {EQUIP_WEAR_SET,    EQUIP_WEAR_HELMET, EQUIP_WEAR_JERSEY, EQUIP_WEAR_PANTS,
                              EQUIP_WEAR_GLOVES, EQUIP_WEAR_SHOES,  EQUIP_WEAR_PADS};
constexpr int kBikeTypes[] = {EQUIP_BIKE_SET,      EQUIP_BIKE_FRAME,     EQUIP_BIKE_SUSPENSION, EQUIP_BIKE_GEAR,
                              EQUIP_BIKE_REARTIRE, EQUIP_BIKE_FRONTTIRE, EQUIP_BIKE_SADDLE};
constexpr int kOutfitWithPads = 42010099;

// Returns null when neither id has a look, so callers must test the result. Pads pass no basic id,
// since going without them is allowed.
const ItemLookOutData* LookOf(int itemID, int basicID = 0) {
  const ItemLookOutData* look = Tables().GetItemLookOutData(itemID);
  return look ? look : Tables().GetItemLookOutData(basicID);
}

}  // namespace

const CharacterDB& PartByPartTryOn::Rider() { return *ItemDB::Get_CharacterDB(); }

void PartByPartTryOn::RefreshCurrentWear() {
  for (const int type : kWearTypes) itemIDs[type] = Rider().Get_EquipedItemID(type);
}

void PartByPartTryOn::RefreshCurrentBike() {
  for (const int type : kBikeTypes) itemIDs[type] = Rider().Get_EquipedItemID(type);
}

void PartByPartTryOn::ReleaseAllWearItem() {
  for (const int type : kWearTypes) itemIDs.erase(type);
}

void PartByPartTryOn::ReleaseAllBikeItem() {
  for (const int type : kBikeTypes) itemIDs.erase(type);
}

void PartByPartTryOn::Progress_ClearItemData() {
  std::erase_if(itemIDs, [](const auto& id) { return id.first != EQUIP_WEAR_SET && id.first != EQUIP_BIKE_SET; });
}

void PartByPartTryOn::PreEquipShopProduct(const ItemData& item) {
  AssemblyCharacter::To_ClearSkinnedMeshData(GetNode());
  item.Check_TypeIsWear() ? Progress_PreEquipWear() : Progress_PreEquipBike();
}

void PartByPartTryOn::Progress_PreEquipWear() {
  // Reading a type that is not in the map adds it with 0, which counts as none, so no lookup here
  // needs a check first.
  const int outfit = itemIDs[EQUIP_WEAR_SET], rider = Rider().bodyID;
  const auto idOf = [&](int type) {
    // An outfit other than kOutfitWithPads takes the pads off, even if itemIDs holds some. Without
    // an outfit they are looked up like the other parts.
    if (type == EQUIP_WEAR_PADS && outfit != 0 && outfit != kOutfitWithPads) return 0;
    const int part = TableManager::Get_CostumePartsIndex(outfit, ExtensionMethod::Get_CostumPartFromItemType(type));
    return part != 0 ? part : itemIDs[type];
  };
  // Pads are settled first, because the loop below draws the extra models only when there are
  // none.
  const ItemLookOutData* pads = LookOf(idOf(EQUIP_WEAR_PADS));
  if (pads) Progress_EquipParts(*pads, rider);
  for (const int type : kWearTypes) {
    if (type == EQUIP_WEAR_SET || type == EQUIP_WEAR_PADS) continue;
    const ItemLookOutData* look = LookOf(idOf(type), ExtensionMethod::Get_BasicWearUID(type));
    if (!look) continue;
    Progress_EquipParts(*look, rider);
    // Fills the gaps that pads would cover.
    if (!pads) {
      Progress_AddEquipmentPartsByItemData(look->Get_LookOutOffModelPath(rider), look->Get_LookOutMaterialPath(rider));
    }
  }
}

void PartByPartTryOn::Progress_PreEquipBike() {
  const int set = itemIDs[EQUIP_BIKE_SET];
  for (const int type : kBikeTypes) {
    // The set is no part to draw; it only supplies ids for the others.
    if (type == EQUIP_BIKE_SET) continue;
    const int part = TableManager::Get_BikeSetPartsIndex(set, ExtensionMethod::Get_BikeSetPartFromItemType(type));
    // If the set gives 7 for a part whose own id is 3, 7 is drawn; if it gives 0, 3 is.
    const ItemLookOutData* look = LookOf(part != 0 ? part : itemIDs[type], ExtensionMethod::Get_BasicBikeUID(type));
    if (look) Progress_EquipParts(*look, Rider().bodyID);
  }
}

void PartByPartTryOn::Progress_EquipParts(const ItemLookOutData& look, int riderID) {
  Progress_AddEquipmentPartsByItemData(look.Get_LookOutModelPath(riderID), look.Get_LookOutMaterialPath(riderID));
}

}  // namespace game
