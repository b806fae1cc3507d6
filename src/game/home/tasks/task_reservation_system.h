// The queue of tasks that the player has tapped. It holds one action point for each, and works them off in order with
// the screen locked.
#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace game {

class HomeMenuBT;
class HomeScene;
struct HomeTaskInfo;

class TaskReservationSystem {
 public:
  explicit TaskReservationSystem(HomeScene& home) : home(home) {}

  // Queues the button, takes it out again, or offers the refill that it needs.
  void Progress_TaskReservation(HomeMenuBT& button);
  // Runs until the queue is empty and the rider idle.
  Routine Progress_TaskRun();

  int Get_ScheduledCount() const { return static_cast<int>(reservationTask.size()); }
  bool Check_ScheduleICountIsZero() const { return reservationTask.empty(); }
  bool Check_IsRunning() const { return running; }
  // Null beyond the queue.
  HomeTaskInfo* Get_ScheduledTask(int index) const;
  // Takes out the entry at `index`, whatever the task, and leaves the places as they are.
  void Set_ScheduleRemoveFromList(const HomeTaskInfo* task, int index);
  // Numbers the queued buttons 1, 2, 3 in their order.
  void Progress_RefreshCount();
  // Drops the whole queue, with the points that it holds back.
  void ReservationClear();

 private:
  Routine Progress_HeadTask();
  Routine Wait_UntilIdle() const;
  void Progress_Cancel(HomeMenuBT& button);
  void Progress_Remove(HomeMenuBT& button);
  HomeMenuBT* Get_Head() const { return reservationTask.empty() ? nullptr : reservationTask.front().Get(); }

  HomeScene& home;
  std::vector<Handle<HomeMenuBT>> reservationTask;
  bool running = false;
  // The head has been paid for, and the rider is on the way to it.
  bool headStarted = false;
};

}  // namespace game
