/*
 * Keeps a list of tasks and works it off from the front in a routine. Registration checks slots
 * and costs first, counting what the listed tasks will use; nothing is paid at that point. While
 * the routine runs, Set_Running locks the screen and turns off the room buttons. The list holds
 * bare pointers to tasks owned by the home, so those must outlive their entries.
 */
#include "game/dormant/schedule/task_schedule_manager.h"

#include <algorithm>

#include "game/dormant/schedule/task_schedule_ui.h"
#include "game/home/home_define.h"
#include "game/home/home_scene.h"
#include "game/player/item_db.h"
#include "game/tables/progress_rows.h"

namespace game {
namespace {
constexpr float kWaitBeforeTask = 1, kWaitAfterTask = 2;
}  // namespace

int TaskScheduleManager::Get_HeldCost(int resourceID) const {
  int held = 0;
  for (const HomeTaskInfo* task : scheduleList) {
    // Read without a null test, because Check_CanRegistration refuses tasks that have no row.
    const CharacterTaskData& row = *task->Get_TaskRow();
    if (row.iUseResourceID == resourceID) held += row.iUseResourceVal;
  }
  return held;
}

bool TaskScheduleManager::Check_CanRegistration(const HomeTaskInfo* task) const {
  const CharacterDB& rider = *ItemDB::Get_CharacterDB();
  const CharacterTaskData* row = task ? task->Get_TaskRow() : nullptr;
  if (!row || Get_ScheduledCount() >= rider.taskSlotNum) return false;
  // With 300 gold held by the list, a task for 200 needs 500 in hand.
  const int needed = row->iUseResourceVal + Get_HeldCost(row->iUseResourceID);
  if (row->iUseResourceID == TYPE_KEY::RESOURCE_GOLD) return rider.Get_FinalGold() >= needed;
  // A task paid in any other currency is refused.
  return row->iUseResourceID == TYPE_KEY::RESOURCE_ACTION_POINT && rider.Get_FinalAP() >= needed;
}

bool TaskScheduleManager::Set_ScheduleRegistration(HomeTaskInfo* task) {
  if (!Check_CanRegistration(task)) return false;
  // The same task may be added more than once; each entry takes a slot and holds its cost.
  scheduleList.push_back(task);
  return true;
}

HomeTaskInfo* TaskScheduleManager::Get_ScheduledTask(int index) const {
  return index >= 0 && index < Get_ScheduledCount() ? scheduleList[index] : nullptr;
}

void TaskScheduleManager::Set_ScheduleRemoveFromList(int index) {
  // An index outside the list is ignored, which also covers the -1 that Get_ScheduleIndex gives
  // for a task that is not scheduled.
  if (Get_ScheduledTask(index)) scheduleList.erase(scheduleList.begin() + index);
}

void TaskScheduleManager::Set_ScheduleRemoveFromList(const HomeTaskInfo* task) {
  Set_ScheduleRemoveFromList(Get_ScheduleIndex(task));
}

int TaskScheduleManager::Get_ScheduleIndex(const HomeTaskInfo* task) const {
  const auto found = std::ranges::find(scheduleList, task);
  return found == scheduleList.end() ? -1 : static_cast<int>(found - scheduleList.begin());
}

void TaskScheduleManager::Init_ScheduleList() {
  scheduleList.clear();
  taskUI->Show_ScheduledList();
}

void TaskScheduleManager::Show_SchedulePopupActive(bool active) {
  // A routine left running would start the new schedule's tasks while they are still being chosen.
  if (routine) Set_ScheduleCancel();
  Init_ScheduleList();
  taskUI->Show_SchedulePopupActive(active);
  if (active) taskUI->Show_TaskList();
}

void TaskScheduleManager::Set_RunSchedule() {
  // Two routines must not work off the same list, so an earlier one is stopped first.
  if (routine) routine->Stop();
  // Hides the popup directly: this class's own Show_SchedulePopupActive would empty the list that
  // is about to run.
  taskUI->Show_SchedulePopupActive(false);
  routine = StartRoutine(Progress_ScheduleRun());
}

void TaskScheduleManager::Set_ScheduleCancel() {
  Init_ScheduleList();
  if (routine) routine->Stop();
  routine = nullptr;
  // A stopped routine does not reach its own unlocking at the end, so the screen and buttons are
  // released here.
  Set_Running(false);
}

void TaskScheduleManager::Set_Running(bool value) {
  HomeScene& home = *HomeScene::Instance();
  running = home.bScreenLock = value;
  if (cancelButton) cancelButton->SetActive(value);
  // When unlocking, only the room now in view gets its buttons back; when locking, every room
  // loses them.
  for (const HOME_ROOM room : HomeDefine::kRooms) home.EventButtonList(room, !value && home.Check_Room(room));
}

Routine TaskScheduleManager::Progress_ScheduleRun() {
  HomeScene& home = *HomeScene::Instance();
  while (home.Check_CharacterIsWorking()) co_yield NextFrame();
  while (!scheduleList.empty()) {
    if (!home.Check_Room(scheduleList.front()->eRoom)) home.Progress_SpinningHome(scheduleList.front()->eRoom);
    // Done again for each task, after any turn to another room, so that the buttons are off in
    // whichever room is now in view.
    Set_Running(true);
    while (home.Check_CharacterIsWorking()) co_yield NextFrame();
    co_yield Seconds(kWaitBeforeTask);
    // The list can be emptied during the wait, and front() on an empty vector is undefined.
    if (scheduleList.empty()) break;

    // A task that the hub refuses is dropped all the same.
    home.Progress_TaskStart(*scheduleList.front());
    // Once started, the task no longer counts towards the held cost or the slots. The pause is
    // looked at only after this, so it holds back the next task, not this one.
    Set_ScheduleRemoveFromList(0);
    while (home.Check_CharacterIsWorking() || pause) co_yield NextFrame();
    co_yield Seconds(kWaitAfterTask);
  }
  Set_Running(false);
}

}  // namespace game
