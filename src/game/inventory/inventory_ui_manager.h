// The controller of the inventory scene: its three tabs, the try-on model, the stat gauges and the way home.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "game/common/base_scene.h"
#include "game/common/held_load.h"
#include "game/common/text_label.h"
#include "game/inventory/equipment_grid.h"

namespace game {

class GageStatInfo;
class InventoryLeftPopup;
class ShopInvenChar;

enum class InventoryTap { WEAR, BIKE, ITEM };

// The three materials that upgrade the parts of an equipment tab.
const std::array<int, 3>& Get_TabMaterials(InventoryTap tab);

class InventoryUIManager : public BaseScene {
 public:
  // A popup of the home that also opens over this scene.
  struct HostedPopup {
    Handle<Node> node;
    std::function<void()> close;
  };

  static InventoryUIManager* Instance() { return InstanceSlot<InventoryUIManager>().Get(); }

  Handle<Node> infoPopup, blockPanel, modelPosition;
  Handle<Label> goldLabel, cashLabel, totalNameLabel;
  // The selected item's name, and the plate it stands on.
  Handle<TextLabel> selectLabel;
  Handle<Node> selectPlate;
  // By InventoryTap.
  std::vector<Handle<Node>> panels;
  Handle<EquipmentGrid> wearGrid, bikeGrid;
  // The materials and the two buttons that both equipment tabs share.
  Handle<Node> workbench;
  std::vector<Handle<MaterialItem>> enchantMaterials;
  // Covers on those buttons.
  Handle<Node> upgradeDisableObj, disassembleDisableObj;
  Handle<InventoryLeftPopup> inventoryLeftPopup;
  std::vector<Handle<GageStatInfo>> gages;

  // The back key closes the first that is open.
  std::vector<HostedPopup> hostedPopups;
  // With the shop's tab.
  Signal<int> onShopWanted;
  Signal<> onGemsLacking, onProfileWanted;
  // For the stage.
  Signal<InventoryTap> onTabOpened;
  Signal<> onEquipped;

  // The tutorial's layer, its arrow at the item to wear, a cover over the way out and the arrow at it.
  Handle<Node> inventoryTutorial, tutoItemArrowObj, toturialMainDisable, toturialMainArrowObj;
  // Locked while the tutorial runs.
  std::vector<Handle<Toggle>> tutoToggles;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void Button_Wear() { To_OpenTab(InventoryTap::WEAR); }
  void Button_Bike() { To_OpenTab(InventoryTap::BIKE); }
  void Button_ConsumItem() { To_OpenTab(InventoryTap::ITEM); }
  // Only the consumables' panel, without the rest of a change of tab.
  void Refresh_CounsumItemTap();
  // The chosen marks of a kind give way once the rider's choice of it has been cleared.
  void Progress_DeSelectActive();
  void Progress_DeSelectPassive();
  void Button_WearMiddle(int category) {
    if (To_TapCategory()) Progress_WearMiddleButton(category);
  }
  void Button_BikeMiddle(int category) {
    if (To_TapCategory()) Progress_BikeMiddleButton(category);
  }
  // Scrolls a category's first item to the left edge.
  void Progress_WearMiddleButton(int index) { wearGrid->Progress_MiddleButton(index); }
  void Progress_BikeMiddleButton(int index) { bikeGrid->Progress_MiddleButton(index); }
  // Lights a category's toggle, as the cells come by.
  void Progress_WearMiddleToggleActive(int index) { wearGrid->Progress_MiddleToggleActive(index); }
  void Progress_BikeMiddleToggleActive(int index) { bikeGrid->Progress_MiddleToggleActive(index); }
  static int Get_WearMiddleType(int category) { return Get_CategoryType(category, false); }
  static int Get_BikeMiddleType(int category) { return Get_CategoryType(category, true); }
  void Button_Upgrade();
  void Button_Disassemble();
  void Button_Gold();
  void Button_Cash();
  void Button_Profile();
  void OpenHelpPopup() { infoPopup->SetActive(true); }
  void CloseHelpPopup() { infoPopup->SetActive(false); }
  void Button_GoHomeScene();
  void Init_GemRequirePopup() { onGemsLacking.Emit(); }

  // For the cells.
  void Refresh_SelectInfo(ItemInfoUI& cell);
  void Progress_PreEquipItem(const ItemData& item);
  // Equips the cell's item, or hands the cell to the open panel.
  void Progress_InfoUIHandle(ItemInfoUI& cell);
  // A cell filled with an equipped item makes itself the one that carries the equipped mark of its item's type.
  void Regist_ItemInfo(ItemInfoUI& cell) { Progress_UIsActive(cell); }
  bool Check_LeftPanelActive() const;
  // Whether the panel is in that state.
  bool Check_LeftPopup(int state) const;
  // Dresses the model as the rider is equipped.
  void Refresh_CharacterEquip() const;

  // Rebuilds the open equipment tab.
  void Refresh_InventoryUI();
  void Refresh_Material() const;
  // Back to what is equipped.
  void Refresh_StatGage() const;
  void Progress_DisableObjFalse() const { To_CoverButtons(false, false); }

  // Frees the item that the tutorial wants worn, and points at it.
  void Progress_TutoWearItems();
  void Progress_TutoArrowDisactive() const { tutoItemArrowObj->SetActive(false); }

 private:
  EquipmentGrid& Get_OpenGrid() const { return inventoryTap == InventoryTap::WEAR ? *wearGrid : *bikeGrid; }
  void To_OpenTab(InventoryTap tab);
  // False while the tutorial runs; otherwise clicks.
  bool To_TapCategory() const;
  // Fills the tab's grid with what the rider owns.
  void Init_WearItem();
  void Init_BikeItem();
  void To_CoverButtons(bool upgrade, bool disassemble) const;
  void To_OpenShop(int tab);
  void Init_SelectFalse() const;
  // The equipped mark goes to the cell, from the cell that had it for its type, or from every cell for a set; a single
  // piece takes it from a set.
  void Progress_UIsActive(ItemInfoUI& cell);
  void Init_TutorialLocks() const;
  void Progress_TutoShowWayOut() const;
  void Refresh_StatGage(const ItemData& item) const;
  void Refresh_MoneyType() const;
  void Refresh_StatNames() const;
  void Progress_EscEvent();
  void LoadNextScene();

  InventoryTap inventoryTap = InventoryTap::WEAR;
  CharacterDB* characterDB = nullptr;
  Handle<ShopInvenChar> characterObj;
  Handle<ItemInfoUI> selectUI;
  // By item type, the cell of each tab that carries the equipped mark. Only these lose it when something else is worn.
  std::map<int, Handle<ItemInfoUI>> wearUIs, bikeUIs;
  int updateCount = 0;
  // The home, built in the background and let in once the way out has faded.
  std::optional<HeldLoad> homeAsync;
};

}  // namespace game
