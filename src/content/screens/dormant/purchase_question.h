// The look of the question before a purchase, which no scene adds.
#pragma once

#include "game/dormant/interface/cash_purch_popup.h"

namespace content {

CashPurchPopup& AddPurchaseQuestion(Node& screen, CashShopPopup& shop);

}  // namespace content
