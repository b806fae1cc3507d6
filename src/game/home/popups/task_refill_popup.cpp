/*
 * Runs one popup for two kinds of refill, told apart by `refillType`. Opening it stores the kind,
 * sets texts and covers and shows the node; from then on each update redraws either the free
 * refills left or the countdown. Gems and a watched video both end in Progress_Refill, which hands
 * out the refill, closes the popup and saves. For a task, `selectRefillTask` has to be set before
 * that point, because the refill goes to the task found through it.
 */
#include "game/home/popups/task_refill_popup.h"

#include "game/home/tasks/home_menu_bt.h"
#include "game/player/item_db.h"
#include "game/services/ads_helper.h"
#include "game/services/sound_mgr.h"

namespace game {
namespace {

constexpr int kTextRefillEnergy = 60002207, kTextRefillTask = 60002208, kTextFreeRefill = 60002245;

}  // namespace

void RefillManager::Porgress_ActionPointRefill() {
  ItemDB::Progress_ObtainMoneyType(TYPE_KEY::RESOURCE_ACTION_POINT, kActionPoints, false);
}

void RefillManager::Progress_TaskPointRefill(const HomeTaskInfo& task) { task.Set_CountChange(TaskData::kRunsPerDay); }

void TaskRefillPopup::Init_TaskCountRefill(HomeMenuBT& button) {
  selectRefillTask = button;
  prevRefillTask->Init_HomeTaskFill(*button.buttonTaskInfo);
  nextRefillTask->Init_HomeTaskFill(*button.buttonTaskInfo);
  To_Open(REFILL_TASK);
}

void TaskRefillPopup::To_Open(RefillType type) {
  refillType = type;
  localizeLabel->Set_TextKey(type == REFILL_AP ? kTextRefillEnergy : kTextRefillTask);
  apItem->SetActive(type == REFILL_AP);
  taskRefillItem->SetActive(type == REFILL_TASK);
  // Minus one equals no clamped count, so the label is written anew even if the other kind has
  // just as many refills left.
  shownRefills = -1;
  Refresh_ADFillLabel();
  gemBlock->SetActive(!ItemDB::Check_EnoughMoneyType(TYPE_KEY::RESOURCE_CASH, RefillManager::kGemPrice));
  GetNode().SetActive(true);
}

// Reading the counter renews it, so the free refills come back at midnight with the popup open.
void TaskRefillPopup::Refresh_ADFillLabel() {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  const int left = std::max(rider.Get_LeftRefill(refillType), 0);
  // The exchange stores the new count and yields the old one. With 2 shown and 2 left the text
  // stays as it is; with 1 left it is formatted again.
  if (std::exchange(shownRefills, left) != left) {
    freeAdLabel->Set_TextFormat("{0} ({1}/{2})", kTextFreeRefill, {left, rider.Get_MaxRefill(refillType)});
  }
  freeAdLabel->GetNode().SetActive(left > 0);
  adBlock->SetActive(left == 0);
  countDownLabel->GetNode().SetActive(left == 0);
  if (left == 0) countDownLabel->SetText(rider.Get_RefillLeftTime(refillType));
}

void TaskRefillPopup::Button_Close() {
  SoundMgr::Play(SoundMgr::clickSound);
  GetNode().SetActive(false);
}

void TaskRefillPopup::Button_ADShow() {
  SoundMgr::Play(SoundMgr::clickSound);
  if (AdsHelper* ads = AdsHelper::Instance()) ads->ShowRewardADRefill();
}

void TaskRefillPopup::Button_SpendGem() {
  if (ItemDB::Process_SpendMoneyType(TYPE_KEY::RESOURCE_CASH, RefillManager::kGemPrice)) Progress_Refill();
}

void TaskRefillPopup::ShowResultRewarded() {
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  // With no free refill left the counter is not touched, while the refill below is granted either
  // way.
  if (rider.Get_LeftRefill(refillType) > 0) rider.Progress_ShowAdd(refillType);
  Progress_Refill();
}

void TaskRefillPopup::Progress_Refill() {
  if (refillType == REFILL_AP) {
    RefillManager::Porgress_ActionPointRefill();
  } else {
    RefillManager::Progress_TaskPointRefill(*selectRefillTask->buttonTaskInfo);
  }
  Button_Close();
  ItemDB::Progress_Save();
}

}  // namespace game
