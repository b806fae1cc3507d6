// The pass of the present month: gems, gold and boxes, all granted at once and as often as it is asked for.
#pragma once

#include "engine/ui/button.h"
#include "game/home/popups/purched_popup.h"

namespace game {

struct MonthEvent {
  static constexpr std::string_view key = "month1";
  // January is 1.
  static MonthEvent Get_OfMonth(int month);

  // The text of its title, and of its mails'.
  int localKey;
  int gemCount, goldCount;
  int boxKey, boxAmount;

  void Progress_ObtainEventItem() const;
};

class MonthPopup : public Component {
 public:
  Handle<TextLabel> monthTitleLabel, boxLabel;
  Handle<Label> gemLabel, goldLabel, priceLabel;
  Handle<Sprite> boxSprite;
  Handle<Toggle> dontShowToggle;
  Handle<PurchedPopup> purchedPopup;

  void Init_MonthEvent();
  void ProcessPurchase(std::string_view passID);
  void Button_DontShowDay();
  void Button_Close();
};

}  // namespace game
