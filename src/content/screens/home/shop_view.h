// The shop with its small popups and its purchase result, the monthly pass, the attendance calendar and the daily
// quests.
#pragma once

#include "content/theme/theme.h"

namespace game {
class CashShopPopup;
class PurchedPopup;
class HomeScene;
}  // namespace game

namespace content {

// shop_view.cpp. With its result and its gems-required popup; the caller connects the latter to its way into the shop.
CashShopPopup& AddShop(Node& screen);
// The same, wired to the hub and its free box slot.
void AddHomeShop(Node& screen, HomeScene& home);
// A tall card that glows in its colour behind a picture, for something on offer.
Sprite& AddShowcase(theme::NodeRef parent, theme::Spot spot, Color color, float glowY);
// Says that the goods wait in the mail.
void AddMailNote(theme::NodeRef parent, theme::Spot spot, theme::TextStyle style = theme::kBody);

// purchase_result.cpp. Hidden until a purchase is made; AddShop adds it.
PurchedPopup& AddPurchaseResult(Node& screen);

// calendar_view.cpp. The pass comes after the shop.
void AddMonthPass(Node& screen, HomeScene& home);
void AddAttendance(Node& screen, HomeScene& home);
void RegisterCostumePictures();

// quest_view.cpp. The slot is the middle of its bar.
inline constexpr float kQuestPanelWidth = 520;
void AddQuestPanel(Node& slot, HomeScene& home);
void AddDailyFinishPopup(Node& screen, HomeScene& home);

}  // namespace content
