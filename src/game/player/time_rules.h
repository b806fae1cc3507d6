// The day gate and the clock texts that the player's records share.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/date_time.h"

namespace game {

// The last millisecond of the year 9999.
inline constexpr DateTime kMaxDate{315'537'897'599'999};
// A best time of a race that was never finished.
inline constexpr std::int64_t kNoRecord = std::numeric_limits<std::int64_t>::max();

// A daily gate is stamped with the midnight of the day it fired on, and opens again a whole day later.
bool Check_DayHasPassed(DateTime stamp);
DateTime Get_Today();

// "01:02:03"
std::string Get_ClockText(int hours, int minutes, int seconds);
// The same for a span, without its whole days.
std::string Get_CountdownText(TimeSpan span);
// Minutes within the hour, seconds and hundredths; "--:--:--" for kNoRecord.
std::string Get_RaceTimeText(std::int64_t milliseconds);

}  // namespace game
