// A try-on model that draws every part by its own id. The inventory's model takes pants, shoes, fork, saddle and rear
// wheel from the looks of other parts, as the racers do, so nothing uses this one.
#pragma once

#include <map>

#include "game/inventory/shop_inven_char.h"

namespace game {

struct ItemData;
struct ItemLookOutData;

class PartByPartTryOn : public ShopInvenChar {
 public:
  // Take the ids from what the rider has equipped.
  void RefreshCurrentWear();
  void RefreshCurrentBike();
  void ReleaseAllWearItem();
  void ReleaseAllBikeItem();
  // Only the outfit and the bike set stay.
  void Progress_ClearItemData();

  // What the rider has equipped, from the bare model; the halves add to what the model wears already.
  void EquipShopProduct() { To_Dress(Rider()); }
  void Progress_EquipWear() { AssemblyCharacter::Progress_WearEquip(GetNode(), Rider()); }
  void Progress_EquipBike() { AssemblyCharacter::Progress_BikeEquip(GetNode(), Rider()); }

  // Strips the model, and draws the half that the item belongs to from the ids.
  void PreEquipShopProduct(const ItemData& item);
  // These add to what the model wears already.
  void Progress_PreEquipWear();
  void Progress_PreEquipBike();
  void Progress_EquipParts(const ItemLookOutData& look, int riderID);

  // Catalogue ids by ITEM_TYPE; 0 is none.
  std::map<int, int> itemIDs;

 private:
  static const CharacterDB& Rider();
};

}  // namespace game
