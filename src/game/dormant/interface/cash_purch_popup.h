// A question before gold or a box is bought. The shop buys at a tap, so nothing opens it.
#pragma once

#include <array>

#include "game/home/popups/cash_shop_popup.h"

namespace game {

class CashPurchPopup : public Component {
 public:
  enum ButtonLook { kGems, kOk, kVideo };

  Handle<CashShopPopup> cashShop;
  Handle<Sprite> purchItem, boxItem, costSprite;
  Handle<Label> purchCost, obtainValue;
  // The confirm button's faces, by ButtonLook.
  std::array<Handle<Node>, 3> buttonInfo;
  Handle<Node> closeObj;

  // Both ignore a row that the shop does not have.
  void Init_GoldPurchInfo(int row);
  void Init_BoxPurchInfo(int row);
  // Leaves only a button that closes it.
  void Init_Ok() { To_Show(kOk, &CashPurchPopup::Button_PurchClose); }
  void Button_Confirm() { (this->*confirm)(); }
  void Button_PurchClose() { GetNode().SetActive(false); }
  void Button_Ok() { Button_PurchClose(); }

 private:
  void Button_GoldPurch();
  void Button_BoxPurch();
  void To_Show(ButtonLook look, void (CashPurchPopup::*onConfirm)());

  int buyIndex = 0;
  void (CashPurchPopup::*confirm)() = &CashPurchPopup::Button_PurchClose;
};

}  // namespace game
