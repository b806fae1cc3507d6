/*
 * Asks before gold or a box is bought. An Init method checks the row, keeps it in buyIndex, fills
 * the widgets and gives To_Show the matching purchase method, which Button_Confirm calls later.
 * That method reads the product again through buyIndex, so the index and the stored method must be
 * set together.
 */
#include "game/dormant/interface/cash_purch_popup.h"

namespace game {

void CashPurchPopup::Init_GoldPurchInfo(int row) {
  if (row < 0 || row >= kShopRows) return;
  const GoldProduct& pack = goldProudcts[buyIndex = row];
  purchItem->SetSprite(pack.spriteName);
  boxItem->SetSprite("");
  costSprite->SetSprite("Icon_Gem");
  purchCost->SetText(FormatText("{0} GEM", pack.gemCost));
  obtainValue->SetText(FormatText("{0} GOLD", pack.goldObtain));
  To_Show(kGems, &CashPurchPopup::Button_GoldPurch);
}

void CashPurchPopup::Init_BoxPurchInfo(int row) {
  if (row < 0 || row >= kShopRows) return;
  const BoxProduct& box = boxProducts[buyIndex = row];
  purchItem->SetSprite("");
  boxItem->SetSprite(box.boxSprite);
  costSprite->SetSprite(box.costSprite);
  purchCost->SetText(std::to_string(box.cost));
  obtainValue->SetText("");
  To_Show(box.Check_CostsVideo() ? kVideo : kGems, &CashPurchPopup::Button_BoxPurch);
}

void CashPurchPopup::To_Show(ButtonLook look, void (CashPurchPopup::*onConfirm)()) {
  confirm = onConfirm;
  // The faces stand in ButtonLook order: kVideo is 2, so the third is shown and the first two are
  // hidden.
  for (int i = 0; i < std::ssize(buttonInfo); ++i) buttonInfo[i]->SetActive(i == look);
  closeObj->SetActive(look != kOk);
  GetNode().SetActive(true);
}

void CashPurchPopup::Button_GoldPurch() {
  if (goldProudcts[buyIndex].Process_Purchase()) Button_PurchClose();
}

void CashPurchPopup::Button_BoxPurch() {
  const BoxProduct& box = boxProducts[buyIndex];
  if (box.Check_CostsVideo()) {
    // The video path closes the popup at once, whereas a purchase that returns false leaves it
    // open.
    cashShop->Button_AdBoxPurch();
  } else if (!box.Process_Purchase()) {
    return;
  }
  Button_PurchClose();
}

}  // namespace game
