/*
 * Compares stored times with the clock to decide what a rider may have again. Daily counters
 * refill when they are read on a new day, while the free box opens after a fixed wait from its
 * stamp. A refill stamps its day at once, but the box is stamped by a separate call, which callers
 * have to make themselves.
 */
#include "game/player/daily_gates.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/run.h"
#include "game/player/counting.h"
#include "game/player/time_rules.h"

namespace game {
namespace {

constexpr TimeSpan kFreeBoxWait = TimeSpan::FromMinutes(5);

}  // namespace

// Days run from 0 to 6: week 0, day 6 moves on to week 1, day 0, while week 3, day 6 goes back to
// week 3, day 0.
void AttendanceCheck::Progress_NextDay() {
  if (obtainDay < kDaysPerWeek - 1) {
    ++obtainDay;
  } else {
    obtainDay = 0;
    week = week < kLastWeek ? week + 1 : kLastWeek;
  }
  checkTime = Get_Today();
}

void MonthEventCheck::Progress_Purch() {
  purched = true;
  // Goes back to the first of the month: on the 17th it subtracts 16 days.
  purchedTime = Get_Today() - TimeSpan::FromDays(Now().Day() - 1);
}

void MonthEventCheck::Progress_DontShowDay() { dontShowTime = Get_Today(); }

bool MonthEventCheck::Check_ShowDay() const { return Check_DayHasPassed(dontShowTime); }

bool AdRefillAction::Process_Refill() {
  if (!Check_DayHasPassed(obtainTime)) return false;
  todayLeft = maxRefill;
  obtainTime = Get_Today();
  return true;
}

bool ADManager::Check_CanObtain() const { return freeBox.obtainTime + kFreeBoxWait <= Now(); }

std::string ADManager::Get_BoxLeftTime() const { return Get_CountdownText(freeBox.obtainTime + kFreeBoxWait - Now()); }

void ADManager::Refresh_ObtainTime() { freeBox.obtainTime = Now(); }

int ADManager::Get_LeftRefill(int type) {
  AdRefillAction& refill = Get_Refill(type);
  refill.Process_Refill();
  return refill.todayLeft;
}

std::string ADManager::Get_RefillLeftTime(int type) {
  return Get_CountdownText(Get_Refill(type).obtainTime + TimeSpan::FromDays(1) - Now());
}

void ADManager::Progress_Refilled(int type) {
  // Get_Refill takes every type but REFILL_AP for a task, so unknown types are stopped here.
  if (type == REFILL_AP || type == REFILL_TASK) AddTo(Get_Refill(type).todayLeft, -1);
}

std::string ADManager::Get_BoxAdLeft() { return FormatText("{0}/{1}", Get_BoxSkipLeft(), boxAdSkipCount.maxRefill); }

int ADManager::Get_BoxSkipLeft() {
  boxAdSkipCount.Process_Refill();
  return boxAdSkipCount.todayLeft;
}

void ADManager::Progress_ShowBoxAD() { AddTo(boxAdSkipCount.todayLeft, -1); }

}  // namespace game
