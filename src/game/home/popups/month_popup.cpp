/*
 * Presents the pass of the current month and grants its contents. The popup keeps no pass between
 * calls: opening and purchase each work it out from the date through Get_OfMonth. A purchase
 * grants first, then opens the receipt, then closes this popup.
 */
#include "game/home/popups/month_popup.h"

#include "game/player/item_db.h"
#include "game/services/sound_mgr.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr int kJanuaryTitle = 60002220;
constexpr int kPassPriceSlot = 5;

}  // namespace

// The title ids run on by month, so March gives 60002220 + 3 - 1 = 60002222. Odd months carry more
// gold and one diamond box, even months more gems and two crystal boxes.
MonthEvent MonthEvent::Get_OfMonth(int month) {
  const int title = kJanuaryTitle + month - 1;
  if (month % 2 == 1) return {title, 100, 50000, TYPE_KEY::ITEM_RANDOMBOX_DIAMOND, 1};
  return {title, 150, 30000, TYPE_KEY::ITEM_RANDOMBOX_CRYSTAL, 2};
}

void MonthEvent::Progress_ObtainEventItem() const {
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_CASH, gemCount, false);
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_GOLD, goldCount, false);
  for (int i = 0; i < boxAmount; ++i) ItemDB::Progress_ObtainMail(boxKey, localKey);
  ItemDB::Get_CharacterDB()->Progress_MonthPurched();
  // Comes last, so that one save covers the money, the mails and the purchase mark.
  ItemDB::Progress_Save();
}

void MonthPopup::Init_MonthEvent() {
  const MonthEvent pass = MonthEvent::Get_OfMonth(Now().Month());
  monthTitleLabel->Set_TextKey(pass.localKey);
  gemLabel->SetText(FormatText("{0} GEM", pass.gemCount));
  goldLabel->SetText(FormatText("{0} GOLD", pass.goldCount));
  boxLabel->Set_TextFormat("{0} x{1}", pass.boxKey, {pass.boxAmount});
  boxSprite->SetSprite(TableManager::Get_BoxSprite(pass.boxKey));
  priceLabel->SetText(Tables().Get_LocalizationGemPrice(kPassPriceSlot));
  // The toggle means the opposite of the stored check, and is set without notifying so that
  // opening doesn't count as a tap.
  dontShowToggle->SetOnWithoutNotify(!ItemDB::Get_CharacterDB()->Check_MontEventShowDay());
  SoundMgr::Play(SoundMgr::popupSound);
  GetNode().SetActive(true);
}

// An unknown id grants nothing, yet still closes the popup.
void MonthPopup::ProcessPurchase(std::string_view passID) {
  if (passID == MonthEvent::key) {
    const MonthEvent pass = MonthEvent::Get_OfMonth(Now().Month());
    pass.Progress_ObtainEventItem();
    purchedPopup->Init_MonthPurced(pass.gemCount, pass.goldCount, pass.boxKey, pass.boxAmount);
  }
  Button_Close();
}

void MonthPopup::Button_DontShowDay() {
  SoundMgr::Play(SoundMgr::clickSound);
  ItemDB::Get_CharacterDB()->Progress_MonthEvetDontShowNextDay(dontShowToggle->IsOn());
}

void MonthPopup::Button_Close() {
  if (!GetNode().IsActiveSelf()) return;
  SoundMgr::Play(SoundMgr::clickSound);
  GetNode().SetActive(false);
  ItemDB::Progress_Save();
}

}  // namespace game
