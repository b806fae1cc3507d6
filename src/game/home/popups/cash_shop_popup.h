// The shop of the home and of the inventory: gold for gems, gems for nothing, and reward boxes. It also answers the
// home's free box slot.
#pragma once

#include "engine/ui/button.h"
#include "game/home/popups/purched_popup.h"

namespace game {

class RandomBoxRatingPopup;
class TapGuard;

class CashShopPopup : public Component {
 public:
  static constexpr int kGoldTab = 1, kGemTab = 2, kBoxTab = 3;

  Handle<Toggle> goldToggle, gemToggle, boxToggle;
  Handle<Node> goldPanel, gemPanel, boxPanel;
  // The prices of the gem packs.
  std::vector<Handle<Label>> gemLabel;
  Handle<PurchedPopup> purchedPopup;
  Handle<GemRequirePopup> gemRequirePopup;
  Handle<RandomBoxRatingPopup> ratingPopup;
  // Over the offers, so that a double tap on a popup above them buys nothing.
  Handle<TapGuard> offerGuard;
  // Shown while the box for a video is on offer; the timer otherwise.
  Handle<Node> newBox, newAdBox, adSpriteObj;
  Handle<Label> timerLabel;

  // Refused while the home's screen is locked. An unknown tab keeps the one that was open.
  void Init_CashShop(int tab);
  void MustShowShop(int tab);
  // Closes one layer: a popup over the shop, else the shop.
  void Button_ClosePopup();
  void OnUpdate() override;

  void Button_Gold() { To_OpenTab(*goldToggle, *goldPanel); }
  void Button_Gem();
  void Button_Box() { To_OpenTab(*boxToggle, *boxPanel); }

  // The button is named after its row.
  void Button_GoldPurch(const Node& button);
  void Button_RequestBoxPurch(const Node& button);
  void ProcessPurchase(std::string_view packID);
  void Button_AdBoxPurch();
  void ShowResultRewardedBox();

  // The free box slot. A claim counts towards the gem bonus whether or not its video is watched.
  void Button_FlyBoxPurch(int index);
  void ShowResultRewardedFlyBox();
  void RandomboxOpenGem();

 private:
  void To_OpenTab(Toggle& toggle, const Node& panel);
  void Refresh_FreeBox();
};

// Writes what a pack holds, in the present language.
class CashShopItem : public Component {
 public:
  Handle<Label> purchItemLabel;
  // Takes the amount and the suffix.
  std::string purchFormat;
  int purchAmount = 0, purchSuffixKey = 0;
  // Optional.
  Handle<Label> bonusLabel;
  // Takes the word for a bonus, the amount and the suffix.
  std::string bonnusFormat;
  int bonnusAmount = 0, bonnusSuffixKey = 0;

  void OnStart() override;
  void Refresh_LocalText(ELANGUAGE language);
};

}  // namespace game
