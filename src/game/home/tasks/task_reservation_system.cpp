/*
 * Queues tapped buttons and works them off one at a time. Progress_TaskReservation adds or
 * cancels, and Progress_TaskRun repeats Progress_HeadTask until there is no head left. Each entry
 * holds back an action point that must be released once, whether by a cancel, a clear or the start
 * of the task. `headStarted` marks the walk to the head, when its point is already released but it
 * still stands in the queue.
 */
#include "game/home/tasks/task_reservation_system.h"

#include <algorithm>

#include "game/home/home_scene.h"
#include "game/home/tasks/home_menu_bt.h"
#include "game/player/item_db.h"

namespace game {
namespace {

constexpr float kPauseBeforeTask = 0.4f, kPauseAfterTask = 0.8f;

}  // namespace

void TaskReservationSystem::Progress_TaskReservation(HomeMenuBT& button) {
  // Comes before the checks on runs and points, so that a queued button can be taken out even when
  // either has run out.
  if (std::ranges::count(reservationTask, Handle<HomeMenuBT>(button)) > 0) return Progress_Cancel(button);
  if (button.buttonTaskInfo->Get_Count() <= 0) return home.Progress_TaskReFillPopup(button);
  // Points held for the queue count as spent: with 3 points and 2 held another task fits, with 3
  // held it does not.
  if (home.curDBPack->Get_FinalAP() <= home.actionReservationPoint) return home.Progress_APFillPopup();
  home.Progress_TaskReservationEffect();
  reservationTask.push_back(button);
  // The button is already in the list, so the count is its own place, 1 for the first.
  button.ReservationTask(Get_ScheduledCount());
}

void TaskReservationSystem::Progress_Cancel(HomeMenuBT& button) {
  // Refused before the tutorial is over, and for a head that the rider is already walking to.
  if (!ItemDB::Check_TutorialFinished_All() || (headStarted && &button == Get_Head())) return;
  Progress_Remove(button);
  button.UnreservationTask();
  home.Progress_TaskUnReservationEffect();
}

void TaskReservationSystem::Progress_Remove(HomeMenuBT& button) {
  std::erase(reservationTask, Handle<HomeMenuBT>(button));
  Progress_RefreshCount();
}

void TaskReservationSystem::Progress_RefreshCount() {
  int place = 0;
  // Closes the gap after a removal: when the 2nd of three goes, the 3rd becomes the 2nd.
  for (const auto& waiting : reservationTask) waiting->ReservationTask(++place);
}

HomeTaskInfo* TaskReservationSystem::Get_ScheduledTask(int index) const {
  if (index < 0 || index >= Get_ScheduledCount()) return nullptr;
  return reservationTask[index] ? reservationTask[index]->buttonTaskInfo : nullptr;
}

void TaskReservationSystem::Set_ScheduleRemoveFromList(const HomeTaskInfo*, int index) {
  if (index >= 0 && index < Get_ScheduledCount()) reservationTask.erase(reservationTask.begin() + index);
}

void TaskReservationSystem::ReservationClear() {
  // Has to be read before the exchange below empties the queue, after which there is no head.
  const HomeMenuBT* startedHead = headStarted ? Get_Head() : nullptr;
  for (const Handle<HomeMenuBT>& button : std::exchange(reservationTask, {})) {
    if (!button) continue;
    // The head under way has given its point back already.
    if (button.Get() != startedHead) home.Progress_ReservationDone();
    button->UnreservationTask();
  }
}

Routine TaskReservationSystem::Wait_UntilIdle() const {
  while (home.Check_CharacterIsWorking()) co_yield NextFrame();
}

Routine TaskReservationSystem::Progress_TaskRun() {
  home.bScreenLock = running = true;
  Routine arrival = Wait_UntilIdle();
  co_yield arrival;
  // Progress_HeadTask may return without removing anything, so the head is looked up afresh on
  // each round.
  while (Get_Head()) {
    Routine task = Progress_HeadTask();
    co_yield task;
  }
  home.bScreenLock = running = false;
  // A turn made for the queue has closed every group.
  home.EventButtonList(home.e_IsRoom, true);
}

Routine TaskReservationSystem::Progress_HeadTask() {
  const HOME_ROOM room = Get_Head()->buttonTaskInfo->eRoom;
  if (!home.Check_Room(room)) home.Progress_SpinningHome(room);
  Routine turn = Wait_UntilIdle();
  co_yield turn;
  co_yield Seconds(kPauseBeforeTask);
  // Meanwhile the head may have been cancelled, and the next one may be in another room.
  HomeMenuBT* button = Get_Head();
  // The queue stays as it is, and the next round turns the home to the new head's room.
  if (!button || !home.Check_Room(button->buttonTaskInfo->eRoom) || home.Check_CharacterIsWorking()) co_return;

  headStarted = home.Progress_TaskStart(*button->buttonTaskInfo);
  // The hold ends whether or not the start succeeded, so the failure branch only has to remove the
  // entry.
  home.Progress_ReservationDone();
  if (!headStarted) {
    Progress_Remove(*button);
    button->UnreservationTask();
    co_return;
  }
  while (home.Check_CharacterTaskMovingFinish()) co_yield NextFrame();
  headStarted = false;
  button->Progress_StartTaskProgressCircle();
  button->buttonTaskInfo->Refresh_Button();
  // Renumbers only the buttons still waiting, so this one keeps its running look.
  Progress_Remove(*button);
  Routine performance = Wait_UntilIdle();
  co_yield performance;
  home.Progress_AddTutoTaskCount();
  co_yield Seconds(kPauseAfterTask);
}

}  // namespace game
