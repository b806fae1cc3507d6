// The cells of the inventory: one for each owned piece of equipment, and one for each upgrade material.
#pragma once

#include <vector>

#include "engine/scene/templates.h"
#include "engine/ui/bar.h"
#include "engine/ui/label.h"
#include "game/player/character_db.h"

namespace game {

class InventoryUIManager;

// An item as every cell and slot pictures it.
struct ItemPicture {
  Handle<Sprite> gradeFrame, gradeBadge, itemSprite;
  std::vector<Handle<Sprite>> stars;

  // Null leaves the bare frame.
  void Refresh_Picture(const ItemData* item, int litStars) const;
};

// The stat that an item raises; for a set, or null, the name of all stats together.
std::string Get_StatName(const ItemData* item);
// What share of a level those pieces of material are. 1 for an item that cannot be upgraded further.
float Get_UpgradeShare(const ItemData& item, int pieces);

// The widgets of a cell. Only cells near the view have them, which keeps a grid of hundreds light.
class ItemCellFace : public Component {
 public:
  ItemPicture picture;
  Handle<Node> selectMark, itemInfos, isNewItem, equipButton, lvCapBlock, itemState, tutoEquipBlockObj;
  Handle<Label> itemAmountLabel, upgradeLabel, lvCapLabel, statLabel, statNumberLabel;
  Handle<Bar> upgradeGage;
  Handle<Sprite> stateSprite;
};

class ItemInfoUI : public Component {
 public:
  explicit ItemInfoUI(InventoryUIManager& manager);

  // No item makes an empty cell. A count above one is shown on the picture.
  void Init_ItemData(OwnedItem item, int amount);
  // Builds the face from `look`, which adds an ItemCellFace, or drops it.
  void Set_InView(bool inView, const Template& look);
  void Refresh_ItemInfo();

  void Progress_Select(bool selected) { To_Change(isSelected, selected); }
  void Progress_TutorialSetting(bool active);
  // The marks of the upgrade and dismantling panel.
  void Refresh_Upgrade() { To_Change(stateMark, "icon-Upgrade"); }
  void Refresh_Disassemble() { To_Change(stateMark, "icon-Disassemble"); }
  void Refresh_InitUI() { To_Change(stateMark, ""); }

  // Puts the item on.
  void Button_Click();
  // Tries it on, or hands it to the open panel.
  void Button_ItemClick();

  ItemData* Get_ItemData() const { return myItemData.get(); }
  bool Check_Equip() const;
  bool Check_SetItem() const { return myItemData && myItemData->Check_TypeIsSet(); }
  bool Check_CanDisassemble() const { return myItemData && !Check_Equip() && !Check_SetItem(); }
  int Get_StatValue() const;
  // Whether it is the part that an empty slot shows.
  bool Check_BasicItem() const;
  // 0 for an empty cell.
  int Get_ItemUID() const { return myItemData ? myItemData->uID : 0; }
  int Get_MyItemType() const { return myItemData ? myItemData->itemType : 0; }
  // A set names all stats together.
  int Get_StatLocalKey(int statKey) const;

 private:
  template <class T>
  void To_Change(T& field, std::type_identity_t<T> value) {
    field = value;
    Refresh_ItemInfo();
  }
  // False for an empty or blocked cell. Otherwise the item is no longer new.
  bool Progress_Touch();
  void Refresh_UpgradeInfo() const;

  Handle<InventoryUIManager> inventoryUIManger;
  OwnedItem myItemData;
  int itemAmount = 0;
  Handle<ItemCellFace> face;
  bool isSelected = false, isBlocked = false;
  std::string_view stateMark;
};

class MaterialItem : public Component {
 public:
  // The two parts that the material upgrades.
  Handle<Sprite> enchantAbleItem1, enchantAbleItem2;
  Handle<Sprite> materialImg;
  Handle<Label> materilaAmountLabel;

  void Set_MaterialItem(int materialID);
};

}  // namespace game
