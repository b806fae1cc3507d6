// The counters of gold, gems and action points, and the clock by which action points come back.
#include "engine/core/text.h"
#include "game/home/home_scene.h"
#include "game/player/item_db.h"

namespace game {

void HomeScene::Refresh_Gold() { goldLabel->SetText(std::to_string(curDBPack->Get_FinalGold())); }

void HomeScene::Refresh_Gem() { cashLabel->SetText(std::to_string(curDBPack->Get_FinalCash())); }

void HomeScene::Refresh_ActionPoint() { actionLabel->SetText(Get_ActionPointInfoString()); }

void HomeScene::Progress_RefreshResourceInfo() {
  Refresh_Gold();
  Refresh_Gem();
  Refresh_ActionPoint();
}

// A costly task can leave fewer points than the tasks behind it hold.
std::string HomeScene::Get_ActionPointInfoString() const {
  return FormatText("{0}/{1}", std::max(curDBPack->Get_FinalAP() - actionReservationPoint, 0), curDBPack->Get_MaxAP());
}

bool HomeScene::Check_APIsFull() {
  const bool full = curDBPack->Check_APIsFull();
  if (full) actionTimerLabel->SetText("");
  return full;
}

// Credits every point that has come due.
void HomeScene::Init_LoadAPData() {
  DateTime& due = curDBPack->apChargeDateTime;
  while (!Check_APIsFull() && due - Now() < TimeSpan::FromSeconds(1)) {
    ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_ACTION_POINT, 1, false);
    due = due + kActionPointInterval;
  }
}

void HomeScene::Progress_RefreshAPCharge() {
  if (Check_APIsFull()) return;
  fApSecond -= DeltaTime();
  if (fApSecond > 0) return;
  fApSecond = 1;
  // More than one can be due: a phone that sleeps with the home open runs no frames.
  Init_LoadAPData();
  if (Check_APIsFull()) return;
  const TimeSpan leftTime = curDBPack->apChargeDateTime - Now();
  actionTimerLabel->SetText(FormatText("{0:D2}:{1:D2}", leftTime.Minutes(), leftTime.Seconds()));
}

}  // namespace game
