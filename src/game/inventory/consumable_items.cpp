/*
 * Keeps the rider's choice of one active and one passive item, and redraws the views that show it.
 * Choose writes the record, asks for a save and emits `choiceChanged`; the views, connected in
 * OnCreate, then read the record again in Refresh. No view holds a copy of the choice, so a change
 * made elsewhere needs only Refresh_Kind.
 */
#include "game/inventory/consumable_items.h"

#include <fmt/core.h>

#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr float kNoneLeftAlpha = 0.2f;

struct ConsumableEvents {
  Signal<> choiceChanged;
  Signal<ConsumableItem> kindRedrawn;
};

ConsumableItem KindOf(int itemKey) {
  return ExtensionMethod::Check_IsActive(itemKey) ? ConsumableItem::Active : ConsumableItem::Passive;
}

// Returns a reference into the rider's record, so the same call serves reading and writing. There
// must be a current rider.
int& ChoiceOf(ConsumableItem kind) {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  return kind == ConsumableItem::Active ? rider.useActiveItem : rider.usePassiveItem;
}

void Choose(ConsumableItem kind, int itemKey) {
  // Must precede the signal, because the listeners read the choice back from the record.
  ChoiceOf(kind) = itemKey;
  ItemDB::Progress_Save();
  RunWide<ConsumableEvents>().choiceChanged.Emit();
}

}  // namespace

void ConsumableView::Refresh_Kind(ConsumableItem kind) { RunWide<ConsumableEvents>().kindRedrawn.Emit(kind); }

void ConsumableView::OnCreate() {
  RunWide<ConsumableEvents>().choiceChanged.Connect(*this, [this] { Refresh(); });
  RunWide<ConsumableEvents>().kindRedrawn.Connect(*this, [this](ConsumableItem kind) {
    if (Check_Kind(kind)) Refresh();
  });
}

bool ConsumableItemUI::Check_ActiveType() const { return KindOf(itemKey) == ConsumableItem::Active; }

bool ConsumableItemUI::Check_Equiped() const { return ChoiceOf(KindOf(itemKey)) == itemKey; }

bool ConsumableItemUI::Check_Kind(ConsumableItem kind) const { return KindOf(itemKey) == kind; }

void ConsumableItemUI::Button_Equip() {
  // With an empty stock the tap is dropped without a sound, and the earlier choice stands.
  if (ItemDB::Get_CharacterDB()->Get_ConsumAbleItemCount(itemKey) < 1) return;
  SoundMgr::Play(SoundMgr::clickSound);
  Choose(KindOf(itemKey), itemKey);
}

void ConsumableItemUI::Refresh() {
  const int count = ItemDB::Get_CharacterDB()->Get_ConsumAbleItemCount(itemKey);
  itemSprite->SetSprite(TableManager::Get_ConsumableItemSpriteName(itemKey));
  nameLabel->Set_ItemName(itemKey);
  itemSprite->color.a = count < 1 ? kNoneLeftAlpha : 1;
  countLabel->SetText(fmt::format("X{}", count));
  countBlock->SetActive(count < 1);
  equipBlock->SetActive(Check_Equiped());
}

// Key 0 means that nothing is chosen. The slot passes its own kind, which a key of 0 could not
// tell.
void ConsumableItemSlot::Button_RemoveItem() { Choose(itemType, 0); }

void ConsumableItemSlot::Refresh() {
  const int key = ChoiceOf(itemType);
  const bool mayChange = ItemDB::Check_TutorialFinished_All();
  itemSprite->SetSprite(key != 0 ? TableManager::Get_ConsumableItemSpriteName(key) : "");
  consumLableObj->SetActive(key == 0);
  // An empty slot offers adding and a filled one removing, but neither before the tutorial is
  // finished.
  if (addButtonObj) addButtonObj->SetActive(key == 0 && mayChange);
  if (removeButtonObj) removeButtonObj->SetActive(key != 0 && mayChange);
}

}  // namespace game
