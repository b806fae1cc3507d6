/*
 * Dresses the model from a rider's record through To_Dress, whether that record is the real one or
 * a temporary one built for a try-on, so the real one is only read.
 */
#include "game/inventory/shop_inven_char.h"

#include "game/player/item_db.h"
#include "game/tables/table_manager.h"

namespace game {

void ShopInvenChar::OnStart() {
  SetAnimator();
  Progress_PlayAnimation(kIdleState);
}

void ShopInvenChar::Progress_CharacterEquip() { To_Dress(*ItemDB::Get_CharacterDB()); }

// A stand-in record wears the same and then equips the item, so a try-on cannot differ from the real thing.
void ShopInvenChar::Progress_PreEquipItem(int itemID) {
  const CharacterDB& rider = *ItemDB::Get_CharacterDB();
  CharacterDB standIn(rider.bodyID);
  const auto putOn = [&standIn](const ItemData* row) {
    if (!row) return;
    // Copied, since the new uid must not reach the rider's own item.
    const auto item = std::make_shared<ItemData>(*row);
    item->uID = ++standIn.UIDINDEX;
    standIn.ownedItemsContainer.Add(item->uID, item);
    standIn.Progress_EquipItem(item->uID);
  };
  for (const auto& [uid, item] : rider.ownedItemsContainer) {
    if (rider.Check_ItemIsEquip(uid)) putOn(item.get());
  }
  // Last, because a set takes off the parts of its kind and a part takes off the set, so the
  // tried-on item wins.
  putOn(Tables().Get_DBItem(itemID));
  To_Dress(standIn);
}

void ShopInvenChar::To_Dress(const CharacterDB& record) {
  AssemblyCharacter::To_ClearSkinnedMeshData(GetNode());
  AssemblyCharacter::Progress_WearEquip(GetNode(), record);
  AssemblyCharacter::Progress_BikeEquip(GetNode(), record);
}

}  // namespace game
