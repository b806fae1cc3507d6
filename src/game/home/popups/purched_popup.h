// The two small popups around a purchase: what the player got, and that gems are lacking.
#pragma once

#include "engine/ui/sprite.h"
#include "game/common/text_label.h"
#include "game/home/popups/shop_products.h"

namespace game {

// Only shows. Whoever opens it has granted the goods already.
class PurchedPopup : public Component {
 public:
  // Each of the three kinds has a group of its own, of which one is shown.
  Handle<Node> packObj, boxObj, monthObj;
  Handle<Sprite> purchItem, boxPurchItem, monthBoxSprite;
  Handle<TextLabel> purchAmountLabel, boxPurchLabel, monthGemLabel, monthGoldLabel, monthBoxLabel;

  void Init_GemPurched(std::string_view sprite, int amount) { To_ShowPack(sprite, amount, TYPE_KEY::RESOURCE_CASH); }
  void Init_GoldPurched(const GoldProduct& pack) {
    To_ShowPack(pack.spriteName, pack.goldObtain, TYPE_KEY::RESOURCE_GOLD);
  }
  void Init_BoxPurched(const BoxProduct& box);
  void Init_MonthPurced(int gems, int gold, int boxKey, int boxAmount);
  void Button_Close();

 private:
  void To_ShowPack(std::string_view sprite, int amount, int currency);
  void To_Show(const Node& group);
};

class GemRequirePopup : public Component {
 public:
  // The scene is to open its shop on the gem tab.
  Signal<> onShopWanted;

  void Init_Popup() { GetNode().SetActive(true); }
  void Button_Close() { GetNode().SetActive(false); }
  void Button_GoShop();
};

}  // namespace game
