// A second way to line up tasks: fill a schedule, which holds back their costs, then have it worked off. The home uses
// TaskReservationSystem instead, and its scene does not contain this.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace game {

class TaskScheduleUI;
struct HomeTaskInfo;

// Belongs in the home scene, which owns the tasks, on a node that stays active while its popup is hidden.
class TaskScheduleManager : public Component {
 public:
  static TaskScheduleManager* instance() { return InstanceSlot<TaskScheduleManager>().Get(); }
  void OnCreate() override { InstanceSlot<TaskScheduleManager>() = this; }

  // Both empty the schedule.
  void Button_ShowSchedulePopup() { Show_SchedulePopupActive(true); }
  void Button_CloseSchedulePopup() { Show_SchedulePopupActive(false); }
  void Button_CancelSchedule() { Set_ScheduleCancel(); }

  // There is a free slot, and gold or action points for the task on top of those already held.
  bool Check_CanRegistration(const HomeTaskInfo* task) const;
  // False when it was refused.
  bool Set_ScheduleRegistration(HomeTaskInfo* task);
  void Set_ScheduleRemoveFromList(int index);
  // The first entry of that task.
  void Set_ScheduleRemoveFromList(const HomeTaskInfo* task);
  void Set_RunSchedule();
  void Set_ScheduleCancel();
  // A paused schedule finishes its task and waits.
  void Set_SchedulePause(bool value) { pause = value; }

  int Get_ScheduledCount() const { return static_cast<int>(scheduleList.size()); }
  // Null outside the schedule.
  HomeTaskInfo* Get_ScheduledTask(int index) const;
  bool Check_IsRunning() const { return running; }
  bool Check_ScheduleIsPause() const { return pause; }
  bool Check_ScheduleICountIsZero() const { return scheduleList.empty(); }
  bool Check_Duplicate(const HomeTaskInfo* task) const { return Get_ScheduleIndex(task) >= 0; }
  static bool Check_Cost(int point, int cost) { return point >= cost; }
  // -1 when it is not scheduled.
  int Get_ScheduleIndex(const HomeTaskInfo* task) const;

  Handle<TaskScheduleUI> taskUI;
  // Shown while the schedule runs.
  Handle<Node> cancelButton;

 private:
  void Init_ScheduleList();
  void Show_SchedulePopupActive(bool active);
  // What the scheduled tasks will cost in that currency.
  int Get_HeldCost(int resourceID) const;
  void Set_Running(bool value);
  Routine Progress_ScheduleRun();

  std::vector<HomeTaskInfo*> scheduleList;
  Handle<Task> routine;
  bool running = false, pause = false;
};

}  // namespace game
