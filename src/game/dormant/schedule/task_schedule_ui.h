// The popup of the task schedule: the tasks of three rooms, and the slots that they go into.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace game {

class TaskScheduleManager;
class TaskScheduleUI;
struct HomeTaskInfo;

// A task on offer, or a slot of the schedule.
class ScheduledButton : public Component {
 public:
  // Without a task the button is hidden; with one above the rider's level it does not answer.
  void Set_TaskInfo(HomeTaskInfo* task, int index);
  // Keeps the place.
  void Set_ScheduleInfo(HomeTaskInfo* task) { Set_TaskInfo(task, myIndex); }
  HomeTaskInfo* Get_Task() const { return taskInfo; }
  int Get_ButtonIndex() const { return myIndex; }

  void Button_Regist();
  void Button_UnRegist();

  Handle<TaskScheduleUI> taskScheduleUI;
  Handle<Button> myButton;
  Handle<Sprite> icon;

 private:
  HomeTaskInfo* taskInfo = nullptr;
  int myIndex = 0;
};

class TaskScheduleUI : public Component {
 public:
  using Buttons = std::vector<Handle<ScheduledButton>>;

  void Show_SchedulePopupActive(bool active) { GetNode().SetActive(active); }
  void Show_TaskList();
  // Brings the slots in line with the schedule.
  void Show_ScheduledList();
  // Empties every slot, whatever is scheduled.
  void Set_ClearData();
  // The slots show the running task as they are, so there is nothing more to show.
  void Show_ProgressButton() {}

  void Set_RegistrationSchedule(const ScheduledButton& button);
  void Set_RemoveSchedule(int index);
  void Button_RunSchedule();

  Handle<TaskScheduleManager> scheduleManager;
  Buttons homeButtonList, officeButtonList, gymButtonList, scheduleButtonList;
};

}  // namespace game
