// The panel in which items are upgraded or taken apart. While it is open, a tap on an item cell comes here.
// Its two pages are in upgrading.cpp and dismantling.cpp.
#pragma once

#include <array>
#include <map>

#include "engine/ui/widget_tween.h"
#include "game/common/text_label.h"
#include "game/inventory/item_info_ui.h"

namespace game {

enum class InventoryTap;

// The item being upgraded, as it is or as the next level makes it.
struct UpgradeSlot {
  ItemPicture picture;
  Handle<Label> statLabel, statCountLabel;

  void Init_SlotData(const ItemData* item, bool afterUpgrade) const;
};

// A place on the dismantling page, holding one of the chosen cells or none.
struct DisassembleSlot {
  ItemPicture picture;

  void Init_ItemData(const ItemInfoUI* cell) const;
};

// A material that dismantling gives back.
struct DisassembleReward {
  Handle<Sprite> rewardItemSprite;
  Handle<Label> rewardItemCount;
};

class InventoryLeftPopup : public Component {
 public:
  Handle<InventoryUIManager> inventoryUI;
  Handle<TextLabel> panelLabel, mainbuttonLabel;
  Handle<Node> upgradePage, disassemblePage;
  // It answers only with something to pay for and the gold to pay it.
  Handle<Button> panelMainButton;
  Handle<Label> costLabel;

  UpgradeSlot prevSlot, upgradeSlot;
  // Shown with an item, and without one.
  Handle<Node> upgradeControls, upgradeHint;
  Handle<Label> upgradeLabel, enchantMaterialCount;
  Handle<Bar> currentSlider, upgradeSlider;
  Handle<Sprite> enchantMaterial;
  Signal<> onLevelGained;

  std::vector<DisassembleSlot> disassembleSlots;
  std::vector<DisassembleReward> disassembleRewards;
  Handle<Node> slotFullObj;

  void Init_UpgradePanel(ItemInfoUI* selected);
  void Init_DisassemblePanel();
  // Starts afresh on that tab: lets go of every cell, as when their grid is rebuilt, and shows the tab's materials.
  // The consumables' tab keeps those of the last equipment tab.
  void Set_InventoryTap(InventoryTap tab);
  void Progress_ItemHandler(ItemInfoUI& cell);
  void Refresh_Page();
  bool Check_IsDismantling() const { return isDismantling; }
  // Its state as a number: 0 while it upgrades, 1 while it dismantles.
  bool Check_PanelState(int state) const { return state == (isDismantling ? 1 : 0); }

  void Button_Main() { isDismantling ? Button_Disassemble() : Button_Upgrade(); }
  void Button_Upgrade();
  void Button_Disassemble();
  void Button_Close();
  void ButtonPress_AddEnchantItem();
  void ButtonRelease_AddEnchantItem() { addEnchantItem = false; }
  void ButtonPress_RemoveEnchantItem();
  void ButtonRelease_RemoveEnchantItem() { removeEnchantItem = false; }
  // Takes the item in that place off the dismantling page.
  void Button_RemoveItem(int place);

  void OnUpdate() override;

 private:
  void To_Open(bool dismantling);
  void Refresh_Cost();

  ItemData* Get_UpgradeItem() const { return upgradeItemData ? upgradeItemData->Get_ItemData() : nullptr; }
  void Progress_PickForUpgrade(ItemInfoUI* cell);
  void Progress_EnchantItem(int step);
  void Progress_RepeatHeldButton();
  void Refresh_UpgradeSetting() const;
  int Get_UpgradePrice() const;
  bool Process_Upgrade();

  void Progress_PickForDisassemble(ItemInfoUI& cell);
  Routine Progress_SlotFullNotice();
  void Refresh_DisassembleSetting() const;
  int Get_DisassemblPrice() const;
  // By material id.
  std::map<int, int> Get_DisassembleMaterial() const;

  InventoryTap inventoryTap{};
  bool isDismantling = false;
  // Material ids, as the material cells show them.
  std::array<int, 3> material{};

  Handle<ItemInfoUI> upgradeItemData;
  // The pieces of material fed in and not yet paid for.
  int upgradeAssinAmount = 0;
  bool addEnchantItem = false, removeEnchantItem = false;
  // The wait before a held button steps again, and how much of it has passed.
  float eventTime = 0, progressTime = 0;

  std::vector<Handle<ItemInfoUI>> disassembleItems;
};

}  // namespace game
