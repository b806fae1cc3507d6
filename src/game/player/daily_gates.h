// What a rider may have once in a while: the attendance reward, the monthly-pass popup, the free box and the day's
// refills by video.
#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace game {

struct AttendanceCheck {
  static constexpr int kDaysPerWeek = 7;
  // It repeats for ever.
  static constexpr int kLastWeek = 3;

  int week = 0;
  int obtainDay = 0;
  // The midnight of the last day with a reward.
  DateTime checkTime;

  void Progress_NextDay();
};

struct MonthEventCheck {
  bool purched = false;
  DateTime purchedTime;
  DateTime dontShowTime;

  void Progress_Purch();
  void Progress_DontShowDay();
  void Progress_ShowDay() { dontShowTime = {}; }
  bool Check_ShowDay() const;
};

struct FreeBox {
  DateTime obtainTime;
};

// A number of uses a day. It fills itself when it is first read on a new day.
struct AdRefillAction {
  int maxRefill = 0;
  int todayLeft = 0;
  DateTime obtainTime{};

  // True when it has just been filled.
  bool Process_Refill();
};

// What a video refills.
enum RefillType { REFILL_AP = 0, REFILL_TASK = 1 };

// Uses are counted here, not refused: callers ask first.
struct ADManager {
  FreeBox freeBox;
  AdRefillAction actionCardRefill{3};
  AdRefillAction actionCountRefill{3};
  AdRefillAction boxAdSkipCount{30};

  bool Check_CanObtain() const;
  std::string Get_BoxLeftTime() const;
  void Refresh_ObtainTime();

  int Get_LeftRefill(int type);
  int Get_MaxRefill(int type) { return Get_Refill(type).maxRefill; }
  std::string Get_RefillLeftTime(int type);
  // Reads the counter as it stands, without the daily refill.
  bool Check_CanRefill(int type) { return Get_Refill(type).todayLeft > 0; }
  void Progress_Refilled(int type);

  // "28/30"
  std::string Get_BoxAdLeft();
  int Get_BoxSkipLeft();
  void Progress_ShowBoxAD();

 private:
  AdRefillAction& Get_Refill(int type) { return type == REFILL_AP ? actionCardRefill : actionCountRefill; }
};

}  // namespace game
