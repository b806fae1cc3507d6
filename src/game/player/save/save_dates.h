// The two forms that dates take in the save files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace game {

// "2024-1-5 07:03:09"
std::string DateToStr(DateTime date);
// "2024-01-05T07:03:09.12+09:00" for a reading of the clock. A whole second was built or loaded, and has no offset.
std::string DateToIso(DateTime date);
// Reads either form as a time on the wall clock, without its offset and its fraction of a second.
std::optional<DateTime> ParseDateTimeJson(std::string_view text);
// That fraction.
TimeSpan ParseDateFraction(std::string_view text);

}  // namespace game
