/*
 * Compares stamps with the current time and writes times as three two-digit fields.
 */
#include "game/player/time_rules.h"

#include "engine/core/text.h"
#include "engine/scene/run.h"

namespace game {

bool Check_DayHasPassed(DateTime stamp) { return stamp + TimeSpan::FromDays(1) <= Now(); }

DateTime Get_Today() { return Now().Midnight(); }

std::string Get_ClockText(int hours, int minutes, int seconds) {
  return FormatText("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
}

std::string Get_CountdownText(TimeSpan span) { return Get_ClockText(span.Hours(), span.Minutes(), span.Seconds()); }

std::string Get_RaceTimeText(std::int64_t milliseconds) {
  if (milliseconds == kNoRecord) return "--:--:--";
  const TimeSpan time{milliseconds};
  // Hundredths are cut, not rounded: 83,456 ms is 1 minute, 23 seconds and 456 / 10 = 45, giving
  // "01:23:45".
  return Get_ClockText(time.Minutes(), time.Seconds(), static_cast<int>(milliseconds % 1000 / 10));
}

}  // namespace game
