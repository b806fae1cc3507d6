/*
 * Lays out the popup that asks before a purchase and hands its pieces to CashPurchPopup, which is
 * added first because the handlers refer to it.
 */
#include "content/screens/dormant/purchase_question.h"

#include "content/theme/theme.h"

namespace content {

using namespace theme;

CashPurchPopup& AddPurchaseQuestion(Node& screen, CashShopPopup& shop) {
  constexpr int kTextOk = 60001000, kTextBuy = 60001025, kTextWatchVideo = 60001054;
  const Popup popup = AddPopup(screen, "CashPurchPopup", {760, 700}, kTextBuy, kDialogOrder);
  CashPurchPopup& question = popup.root.Add<CashPurchPopup>();
  popup.OnClose(HANDLER(question, Button_PurchClose));
  question.cashShop = shop;
  question.closeObj = popup.close.GetNode();
  question.purchItem = AddImage(popup.body, {0, 120, 380, 300}, "");
  question.boxItem = AddImage(popup.body, {0, 100, 300}, "");
  question.obtainValue = AddText(popup.body, {0, -70, 660}, "", kTitle);

  // The faces share one spot and one handler, so they are alternatives of a single button.
  const auto addFace = [&](const Words& words, ButtonLook look, std::string_view icon) -> Node& {
    return AddButton(popup.body, {0, -200, 460}, words, HANDLER(question, Button_Confirm), look, icon).GetNode();
  };
  Node& gems = addFace("0", kAccent, "Icon_Gem");
  question.costSprite = IconOf(gems);
  question.purchCost = LabelOf(gems);
  // The order is part of the contract with buttonInfo: gem price, plain OK, video.
  question.buttonInfo = {gems, addFace(kTextOk, kPrimary, ""), addFace(kTextWatchVideo, kPrimary, "Video")};
  return question;
}

}  // namespace content
