// The hub's side of a task: the action point held for it, its cost, and its reward when the animation has ended.
#include <algorithm>

#include "game/home/home_scene.h"
#include "game/home/popups/task_refill_popup.h"
#include "game/home/riders/character_base.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/item_db.h"
#include "game/player/save/save_store.h"
#include "game/services/delegate_event.h"
#include "game/tables/extension_method.h"
#include "game/tables/table_manager.h"

namespace game {
namespace {

constexpr Color kHeldColor{1, 0, 0, 1}, kReleasedColor{0, 1, 0, 1};

bool RewardsActionPoints(const CharacterTaskData& row) {
  const std::array rewards{row.iRewardItemIdx1, row.iRewardItemIdx2, row.iRewardItemIdx3, row.iRewardItemIdx4};
  return std::ranges::count(rewards, TYPE_KEY::RESOURCE_ACTION_POINT) > 0;
}

}  // namespace

void HomeScene::Progress_TaskReservation(HomeMenuBT& button) {
  taskReservation.Progress_TaskReservation(button);
  if (!taskReservation.Check_IsRunning()) StartRoutine(taskReservation.Progress_TaskRun());
}

void HomeScene::To_HoldActionPoints(int points) {
  Node& effect = actionPointEffect->GetNode();
  effect.SetActive(true);
  effect.Get<AlphaTween>()->Restart();
  effect.Get<PositionTween>()->Restart();
  actionPointEffect->SetText(points > 0 ? "-1" : "+1");
  actionPointEffect->color = points > 0 ? kHeldColor : kReleasedColor;
  actionReservationPoint += points;
  Refresh_ActionPoint();
}

void HomeScene::Progress_ReservationDone() {
  --actionReservationPoint;
  Refresh_ActionPoint();
}

void HomeScene::Progress_TaskReFillPopup(HomeMenuBT& button) { taskRefillPopup->Init_TaskCountRefill(button); }

void HomeScene::Progress_APFillPopup() { taskRefillPopup->Init_APRefill(); }

bool HomeScene::Progress_TaskStart(HomeTaskInfo& task) {
  if (!Progress_TaskStart(*task.myBt)) return false;
  task.Set_CountChange(task.Get_Count() - 1);
  return true;
}

bool HomeScene::Progress_TaskStart(HomeMenuBT& button) {
  curTask = button.buttonTaskInfo;
  const CharacterTaskData* row = curTask->Get_TaskRow();
  if (!row || !Progress_TaskSpendAction(*row)) return false;
  isRewardDue = true;
  DelegateEvent::NotifyPlayCharacterAnimation(nullptr, curTask->ePlayAnim);
  AllTaskBtnNonFocus();
  return true;
}

void HomeScene::Init_TaskInfo() { curSelectHomeBtn = nullptr; }

bool HomeScene::Check_TaskUseResource(int resourceID) {
  using namespace TYPE_KEY;
  return resourceID == RESOURCE_GOLD || resourceID == RESOURCE_CASH || resourceID == RESOURCE_ACTION_POINT;
}

float HomeScene::Get_CharacterAniLength() const {
  return !HomeCharacter || HomeCharacter->m_IsAnimPlay ? 0 : HomeCharacter->Get_AnimatoinLength();
}

bool HomeScene::Progress_TaskSpendAction(const CharacterTaskData& row) {
  if (!Check_TaskUseResource(row.iUseResourceID) || (RewardsActionPoints(row) && Check_APIsFull())) return false;
  return ItemDB::Process_SpendMoneyType(row.iUseResourceID, row.iUseResourceVal);
}

void HomeScene::Progress_CharacterAnimationPlay(KEY_ANIM_LIST action) {
  if (!Check_IsStreetAction(action)) {
    if (HomeCharacter) HomeCharacter->AnimationController(action);
  } else if (!std::exchange(isLeaving, true)) {
    StartRoutine(Progress_WalkOut(action));
  }
}

void HomeScene::Progress_NotifyHomeCharacterAnimationEnd() {
  if (std::exchange(isRewardDue, false)) Progress_ObtainTaskReward(*curTask);
  curSelectHomeBtn = nullptr;
  if (HomeCharacter) HomeCharacter->AnimationSettingToEnd();
}

// The task was paid for and saved when it started. A run that ends in good order before the task does (the window
// closed, a quit, a logout) hands out its reward now, as its end would have, so that the next start never finds it
// paid for and lost. A kill is never heard, and leaves the payment saved without the reward.
void HomeScene::Progress_FinishTaskOnQuit() {
  if (!std::exchange(isRewardDue, false)) return;
  Progress_ObtainTaskReward(*curTask);
  Progress_AddTutoTaskCount();
  // No frame ends after this one to write it.
  SaveStore::Get().Flush();
}

void HomeScene::Progress_ObtainTaskReward(HomeTaskInfo& task) {
  const CharacterTaskData& row = *task.Get_TaskRow();
  const std::vector<RewardInfo> rewards = TableManager::Get_TaskReward(row);
  for (const auto& [itemID, count] : rewards) ItemDB::Set_ObtainTaskReward(itemID, count);
  // Only a reward starts the cool-down. It is stored at once, so that quitting does not erase it.
  const float coolDown = rewards.empty() ? 0 : static_cast<float>(row.iProcessingTime) * 60;
  curDBPack->Set_CoolTime(row.iTaskID, coolDown);
  task.myBt->Progress_StartClockAlarm(coolDown);
  curDBPack->Add_StatisticsValue(ExtensionMethod::Get_TaskType(task.eBtType), 1);
  task.Refresh_Button();
  ItemDB::Progress_Save();
}

}  // namespace game
