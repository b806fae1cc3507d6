/*
 * Keeps the daily run counts of home tasks, their cool-downs and the gym's workout counters.
 * Nothing here runs on a timer: counts are refilled and cool-downs judged by comparing stored
 * times with the clock when a caller asks.
 */
#include "game/player/home_tasks.h"

#include <algorithm>

#include "engine/scene/run.h"
#include "game/player/counting.h"
#include "game/player/player_events.h"
#include "game/player/time_rules.h"
#include "game/tables/table_manager.h"

namespace game {

int TaskData::Get_Count() {
  if (Check_DayHasPassed(prevRefillTime)) {
    currentCount = kRunsPerDay;
    todayRefill = true;
    prevRefillTime = Get_Today();
  }
  // Also brings a stored count back into range: 7 would read as 3.
  Set_Count(currentCount);
  return currentCount;
}

void TaskData::Set_Count(int amount) { currentCount = std::clamp(amount, 0, kRunsPerDay); }

void TaskData::Progress_TaskCountRefresh() {
  // Refreshing stamps progressTime with the present, so a second call on the same day changes
  // nothing.
  if (progressTime >= Get_Today()) return;
  progressTime = Now();
  currentCount = maxCount;
}

HOME_ROOM TaskData::Get_Room() const {
  const CharacterTaskData* task = Tables().GetCharTaskData(iCurTaskID);
  return task ? TableManager::Get_Room(task->iTaskTpye) : HOME_ROOM::NONE;
}

// Less than a second left already counts as done, 0.4 seconds for example.
bool TaskData::Check_CoolTimeIsDone() const { return progressTime - Now() < TimeSpan::FromSeconds(1); }

bool TaskCoolTimeData::Check_CoolTimeIsDone() const { return finishTime <= Now(); }

float TaskCoolTimeData::Get_CoolTime() const { return static_cast<float>((finishTime - Now()).TotalSeconds()); }

GymManager::GymManager() {
  // Process_AddGymCount refuses a key that gymCount lacks, so each stat needs its zero here.
  for (int stat : CHAR_STAT::kAll) statModifier[stat] = gymCount[stat] = 0;
}

bool GymManager::Process_AddGymCount(int gymKey) {
  int* workouts = gymCount.Find(gymKey);
  if (!workouts) return false;
  AddTo(*workouts, 1);
  if (*workouts < kWorkoutsPerPoint) return false;
  *workouts = 0;
  // Twelve workouts from zero leave two points here and two workouts in gymCount.
  AddTo(statModifier[gymKey], 1);
  PlayerEvents::Get().gymStatGained.Emit();
  return true;
}

int GymManager::Get_GymCount(int gymKey) const { return gymCount.ValueOr(gymKey); }

int GymManager::Get_StatModifier(int gymKey) const { return statModifier.ValueOr(gymKey); }

}  // namespace game
