/*
 * Runs the shared frame of the upgrade and dismantling panel: opening, changing tab, passing cell
 * taps on, closing and showing the price. One flag, isDismantling, decides which page's functions
 * the taps, redraws and prices go to. Set_InventoryTap is the common reset, used on opening, on a
 * change of tab and on closing, and it ends by redrawing the page through Refresh_Page.
 */
#include "game/inventory/inventory_left_popup.h"

#include "game/inventory/inventory_ui_manager.h"
#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

constexpr int kTextUpgrade = 60002303, kTextDismantle = 60002304;
constexpr Color kTooDear{1, 0, 0, 1};

}  // namespace

void InventoryLeftPopup::Init_UpgradePanel(ItemInfoUI* selected) {
  To_Open(false);
  // Picked last, since To_Open goes through Set_InventoryTap, which lets go of any chosen item.
  Progress_PickForUpgrade(selected);
}

void InventoryLeftPopup::Init_DisassemblePanel() { To_Open(true); }

void InventoryLeftPopup::To_Open(bool dismantling) {
  isDismantling = dismantling;
  upgradePage->SetActive(!dismantling);
  disassemblePage->SetActive(dismantling);
  slotFullObj->SetActive(false);
  panelLabel->Set_TextKey(dismantling ? kTextDismantle : kTextUpgrade);
  mainbuttonLabel->Set_TextKey(panelLabel->Get_TextKey());
  // Resets on the same tab; isDismantling must be set by now, as the redraw and the price read it.
  Set_InventoryTap(inventoryTap);
  GetNode().SetActive(true);
}

void InventoryLeftPopup::Set_InventoryTap(InventoryTap tab) {
  inventoryTap = tab;
  if (tab != InventoryTap::ITEM) material = Get_TabMaterials(tab);
  // The chosen cells are told before their handles are dropped, as afterwards the panel could not
  // reach them.
  if (upgradeItemData) upgradeItemData->Refresh_InitUI();
  for (const Handle<ItemInfoUI>& cell : disassembleItems) cell->Refresh_InitUI();
  upgradeItemData = nullptr;
  disassembleItems.clear();
  upgradeAssinAmount = 0;
  addEnchantItem = removeEnchantItem = false;
  Refresh_Page();
}

void InventoryLeftPopup::Progress_ItemHandler(ItemInfoUI& cell) {
  isDismantling ? Progress_PickForDisassemble(cell) : Progress_PickForUpgrade(&cell);
}

void InventoryLeftPopup::Button_Close() {
  Set_InventoryTap(inventoryTap);
  SoundMgr::Play(SoundMgr::clickSound);
  inventoryUI->Progress_DisableObjFalse();
  GetNode().SetActive(false);
}

void InventoryLeftPopup::OnUpdate() {
  Progress_RepeatHeldButton();
  // Gold can be bought while the panel stands open.
  Refresh_Cost();
}

void InventoryLeftPopup::Refresh_Page() {
  isDismantling ? Refresh_DisassembleSetting() : Refresh_UpgradeSetting();
  Refresh_Cost();
}

void InventoryLeftPopup::Refresh_Cost() {
  const int price = isDismantling ? Get_DisassemblPrice() : Get_UpgradePrice();
  const bool canPay = ItemDB::Check_EnoughMoneyType(PRICE_TYPE::GOLD, price);
  costLabel->SetText(std::to_string(price));
  costLabel->color = canPay ? kBlack : kTooDear;
  panelMainButton->SetInteractable(price > 0 && canPay);
}

}  // namespace game
