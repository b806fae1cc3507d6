/*
 * Fills one of three groups with what was bought and then reveals it. Each Init_ method sets its
 * own labels and sprites first and ends in To_Show, which picks the group, plays the sound and
 * opens the popup.
 */
#include "game/home/popups/purched_popup.h"

#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

// The text id fills {0} and the number {1}, so 40 gems read as the amount followed by the
// currency's text.
void ShowAmount(TextLabel& label, int amount, int currency) { label.Set_TextFormat("{1} {0}", currency, {amount}); }

}  // namespace

void PurchedPopup::To_ShowPack(std::string_view sprite, int amount, int currency) {
  purchItem->SetSprite(sprite);
  ShowAmount(*purchAmountLabel, amount, currency);
  To_Show(*packObj);
}

void PurchedPopup::Init_BoxPurched(const BoxProduct& box) {
  boxPurchItem->SetSprite(box.boxSprite);
  boxPurchLabel->Set_TextKey(box.boxID);
  To_Show(*boxObj);
}

void PurchedPopup::Init_MonthPurced(int gems, int gold, int boxKey, int boxAmount) {
  ShowAmount(*monthGemLabel, gems, TYPE_KEY::RESOURCE_CASH);
  ShowAmount(*monthGoldLabel, gold, TYPE_KEY::RESOURCE_GOLD);
  monthBoxSprite->SetSprite(TableManager::Get_BoxSprite(boxKey));
  monthBoxLabel->Set_TextFormat(boxAmount > 1 ? "{0} x{1}" : "{0}", boxKey, {boxAmount});
  To_Show(*monthObj);
}

void PurchedPopup::To_Show(const Node& group) {
  // Compares addresses, so the argument must be the very node one of the three handles holds; with
  // another, all three would be hidden.
  for (const Handle<Node>& kind : {packObj, boxObj, monthObj}) kind->SetActive(kind.Get() == &group);
  SoundMgr::Play(SoundMgr::buySound);
  GetNode().SetActive(true);
}

void PurchedPopup::Button_Close() {
  if (!GetNode().IsActiveSelf()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  GetNode().SetActive(false);
}

void GemRequirePopup::Button_GoShop() {
  onShopWanted.Emit();
  Button_Close();
}

}  // namespace game
