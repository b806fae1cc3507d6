/*
 * Shows tasks on offer and the schedule with the same kind of button. Presses go from the button
 * through TaskScheduleUI to the manager, which owns the list; the slots are then filled again from
 * that list.
 */
#include "game/dormant/schedule/task_schedule_ui.h"

#include "engine/ui/sprite.h"
#include "game/dormant/schedule/task_schedule_manager.h"
#include "game/home/home_scene.h"

namespace game {
namespace {

void ShowRoom(HOME_ROOM room, const TaskScheduleUI::Buttons& buttons) {
  std::vector<HomeTaskInfo*> tasks;
  for (auto& [type, info] : *HomeScene::Instance()->playerInfo->Get_ButtonListByRoomType(room)) {
    // These point into the player's own button list, so they are good only as long as its entries
    // are.
    if (!info.Check_ReinforceButton()) tasks.push_back(&info);
  }
  // Fits the list to the buttons: with 3 tasks and 5 buttons, two null entries hide the spare
  // ones; with 7 tasks, the last 2 are not shown.
  tasks.resize(buttons.size());
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->Set_TaskInfo(tasks[i], i);
}

}  // namespace

void ScheduledButton::Set_TaskInfo(HomeTaskInfo* task, int index) {
  taskInfo = task;
  // The slot number is what Button_UnRegist sends back, so it must match the place in the
  // schedule.
  myIndex = index;
  GetNode().SetActive(task != nullptr);
  if (!task) return;
  myButton->SetInteractable(task->Check_TaskLevel());
  icon->SetSprite(task->sIcon);
}

void ScheduledButton::Button_Regist() { taskScheduleUI->Set_RegistrationSchedule(*this); }

void ScheduledButton::Button_UnRegist() { taskScheduleUI->Set_RemoveSchedule(myIndex); }

void TaskScheduleUI::Show_TaskList() {
  ShowRoom(HOME_ROOM::HOME_ROOM, homeButtonList);
  ShowRoom(HOME_ROOM::OFFICE_ROOM, officeButtonList);
  ShowRoom(HOME_ROOM::GYM_ROOM, gymButtonList);
}

void TaskScheduleUI::Show_ScheduledList() {
  for (int i = 0; i < std::ssize(scheduleButtonList); ++i) {
    // Past the end of the schedule the manager returns null, which hides the slot.
    scheduleButtonList[i]->Set_TaskInfo(scheduleManager->Get_ScheduledTask(i), i);
  }
}

void TaskScheduleUI::Set_ClearData() {
  // The manager's list is untouched, so the next Show_ScheduledList brings the tasks back.
  for (const Handle<ScheduledButton>& slot : scheduleButtonList) slot->Set_TaskInfo(nullptr, 0);
}

void TaskScheduleUI::Set_RegistrationSchedule(const ScheduledButton& button) {
  if (scheduleManager->Set_ScheduleRegistration(button.Get_Task())) Show_ScheduledList();
}

void TaskScheduleUI::Set_RemoveSchedule(int index) {
  scheduleManager->Set_ScheduleRemoveFromList(index);
  // Later tasks move up a place: after removing slot 1 of three, the task from slot 2 shows in
  // slot 1 with its new number.
  Show_ScheduledList();
}

void TaskScheduleUI::Button_RunSchedule() { scheduleManager->Set_RunSchedule(); }

}  // namespace game
