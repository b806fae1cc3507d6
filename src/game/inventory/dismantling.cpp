// The dismantling page: a handful of spare items become materials, for gold.
#include <fmt/core.h>

#include "game/inventory/inventory_left_popup.h"
#include "game/inventory/inventory_ui_manager.h"
#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr float kFullNoticeSeconds = 0.8f;

}  // namespace

// The number of slots is the limit. It is tested before the search for duplicates, so with every
// slot taken, tapping an already chosen cell brings up the notice too.
void InventoryLeftPopup::Progress_PickForDisassemble(ItemInfoUI& cell) {
  if (!cell.Check_CanDisassemble()) return;
  if (disassembleItems.size() >= disassembleSlots.size()) {
    // Without this, the routine of an earlier notice would hide the new one too soon.
    StopAllRoutines();
    StartRoutine(Progress_SlotFullNotice());
    return;
  }
  for (const Handle<ItemInfoUI>& chosen : disassembleItems) {
    if (chosen.Get() == &cell) return;
  }
  disassembleItems.push_back(cell);
  cell.Refresh_Disassemble();
  Refresh_Page();
}

Routine InventoryLeftPopup::Progress_SlotFullNotice() {
  // It pops in each time it is shown.
  slotFullObj->SetActive(false);
  slotFullObj->SetActive(true);
  co_yield Seconds(kFullNoticeSeconds);
  slotFullObj->SetActive(false);
}

// `place` counts from 0. A tap on a slot beyond the chosen items is ignored.
void InventoryLeftPopup::Button_RemoveItem(int place) {
  if (place >= std::ssize(disassembleItems)) return;
  SoundMgr::Play(SoundMgr::clickSound);
  // The cell is reset while the list still names it; after the erase its handle is gone and later
  // places move down by one.
  disassembleItems[place]->Refresh_InitUI();
  disassembleItems.erase(disassembleItems.begin() + place);
  Refresh_Page();
}

void DisassembleSlot::Init_ItemData(const ItemInfoUI* cell) const {
  // Null stands for a free slot, which is drawn with no item and an enchant value of 0.
  const ItemData* item = cell ? cell->Get_ItemData() : nullptr;
  picture.Refresh_Picture(item, item ? item->curEnchantVal : 0);
}

void InventoryLeftPopup::Refresh_DisassembleSetting() const {
  for (std::size_t i = 0; i < disassembleSlots.size(); ++i) {
    disassembleSlots[i].Init_ItemData(i < disassembleItems.size() ? disassembleItems[i].Get() : nullptr);
  }
  // A copy that is not const, because the lookup below inserts 0 for a material that no chosen
  // item yields, which then reads X0.
  std::map<int, int> pieces = Get_DisassembleMaterial();
  for (std::size_t i = 0; i < disassembleRewards.size(); ++i) {
    disassembleRewards[i].rewardItemSprite->SetSprite(TableManager::Get_MaterialSpriteName(material[i]));
    disassembleRewards[i].rewardItemCount->SetText(fmt::format("X{}", pieces[material[i]]));
  }
}

// The same sum is shown to the player and charged, so it is worked out from the current list each
// time.
int InventoryLeftPopup::Get_DisassemblPrice() const {
  int price = 0;
  for (const Handle<ItemInfoUI>& cell : disassembleItems) price += Tables().Get_DisassembleCost(*cell->Get_ItemData());
  return price;
}

std::map<int, int> InventoryLeftPopup::Get_DisassembleMaterial() const {
  std::map<int, int> pieces;
  for (const Handle<ItemInfoUI>& cell : disassembleItems) {
    const ItemData& item = *cell->Get_ItemData();
    // Items of the same material add up: one giving 3 pieces and another giving 4 make a single
    // entry of 7.
    pieces[Tables().Get_DisassembleMaterial(item)] += Tables().Get_DisassembleMaterialAmount(item);
  }
  return pieces;
}

// The payment asks for a save, which is written when the frame ends and so holds the exchange too.
void InventoryLeftPopup::Button_Disassemble() {
  // The payment happens inside the condition. If it is refused, the items and the list stay
  // untouched, and an empty list never gets as far as paying.
  if (disassembleItems.empty() || !ItemDB::Process_SpendMoneyType(PRICE_TYPE::GOLD, Get_DisassemblPrice())) return;
  // The yield is computed from the chosen items' own data, so it has to be granted before the loop
  // below deletes them.
  for (const auto& [material, pieces] : Get_DisassembleMaterial()) ItemDB::Set_ObtainItem(material, pieces);
  for (const Handle<ItemInfoUI>& cell : disassembleItems) ItemDB::Set_DeleteItem(cell->Get_ItemData()->uID);
  inventoryUI->Refresh_InventoryUI();
  SoundMgr::Play(SoundMgr::itemRepairSound);
}

}  // namespace game
