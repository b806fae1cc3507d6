// What a rider's record keeps of life at home: the day's runs of each task line, cool-downs and the gym's bonus.
#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/tables/enums.h"

namespace game {

struct TaskData {
  static constexpr int kRunsPerDay = 3;

  explicit TaskData(int taskID = 0) : iCurTaskID(taskID) {}

  // The runs left today; they come back at the first look after midnight.
  int Get_Count();
  void Set_Count(int amount);
  void Progress_TaskCountRefresh();
  HOME_ROOM Get_Room() const;
  bool Check_CoolTimeIsDone() const;

  int iCurTaskID;
  int maxCount = kRunsPerDay;
  int currentCount = 0;
  float coolTime = 0;
  DateTime progressTime;
  std::vector<int> taskIdList;
  bool todayRefill = false;
  DateTime prevRefillTime;
};

// The task lines of one room, by the key of their button.
using TaskTable = OrderedMap<int, TaskData>;

// A cool-down that was still running when the home closed.
struct TaskCoolTimeData {
  DateTime finishTime;

  bool Check_CoolTimeIsDone() const;
  // Seconds left; negative once it has run out.
  float Get_CoolTime() const;
};

// Every fifth workout of a stat raises it by one for good. Both tables are by stat key.
struct GymManager {
  static constexpr int kWorkoutsPerPoint = 5;

  GymManager();

  // True when this workout earned a point.
  bool Process_AddGymCount(int gymKey);
  int Get_GymCount(int gymKey) const;
  int Get_StatModifier(int gymKey) const;

  OrderedMap<int, int> statModifier;
  OrderedMap<int, int> gymCount;
};

}  // namespace game
