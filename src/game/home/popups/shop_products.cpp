/*
 * Spends the price first and stops if that is refused, so nothing is granted unpaid. Gold is
 * credited directly, while a box goes out by mail through Progress_Deliver, which takes no payment
 * itself and saves.
 */
#include "game/home/popups/shop_products.h"

#include "game/player/item_db.h"

namespace game {
namespace {

constexpr int kDeliveryMailTitle = 60002311;

}  // namespace

bool GoldProduct::Process_Purchase() const {
  if (!ItemDB::Process_SpendMoneyType(TYPE_KEY::RESOURCE_CASH, gemCost)) return false;
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_GOLD, goldObtain, false);
  return true;
}

bool BoxProduct::Process_Purchase() const {
  if (!ItemDB::Process_SpendMoneyType(costType, cost)) return false;
  Progress_Deliver();
  return true;
}

void BoxProduct::Progress_Deliver() const {
  ItemDB::Progress_ObtainMail(boxID, kDeliveryMailTitle);
  ItemDB::Progress_Save();
}

}  // namespace game
