// A run clock and a countdown that advance with the physics, and the local time as texts and numbers.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

class TimeManager : public Component {
 public:
  enum TIME_TYPE { TIME_FULL, TIME_HOUR_MIN, TIME_MIN_SEC, TIME_HOUR, TIME_MIN, TIME_SEC };

  // Made on first use and kept across scenes.
  static TimeManager& GetInstance();

  void OnCreate() override;
  void OnFixedUpdate() override;

  void StartTimmer(float seconds);
  void EndTimmer();
  // "01 : 05 : 050" is one minute, five seconds and fifty hundredths.
  std::string IsStartTime() const;
  std::string IsTimmer() const;

  // On the twelve-hour clock: "01:05:09".
  static std::string IsRealTime(TIME_TYPE type);
  // The same figures, from the 24-hour clock, added up in seconds.
  static int IsRealTimeSecond(TIME_TYPE type);
  // "2027/04/05"
  static std::string IsRealDate();

  double f_StartTime = 0;
  bool b_IsTimmer = false;
  double f_Timmer = 0;
};

}  // namespace game
