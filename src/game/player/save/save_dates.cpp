/*
 * Turns dates into the texts of the save files and back. Printing clamps to the calendar first.
 * Parsing gives the wall-clock time to whole seconds, and ParseDateFraction reads the rest for a
 * caller that adds it.
 */
#include "game/player/save/save_dates.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

#include "engine/core/text.h"
#include "game/player/time_rules.h"

namespace game {
namespace {

// A timer that was moved past the calendar's end must still give a date that can be read back.
DateTime InCalendar(DateTime date) { return std::clamp(date, DateTime{}, kMaxDate); }

long UtcOffsetMinutes(const DateParts& p) {
  // With tm_isdst at -1, mktime itself finds out whether summer time held on that date, and fills
  // in tm_gmtoff.
  std::tm local{.tm_min = p.minute,
                .tm_hour = p.hour,
                .tm_mday = p.day,
                .tm_mon = p.month - 1,
                .tm_year = p.year - 1900,
                .tm_isdst = -1};
  std::mktime(&local);
  return local.tm_gmtoff / 60;
}

// Text that is too long or no number gives -1, which no part of a date can be.
int Figure(std::string_view text) { return text.size() > 4 ? -1 : static_cast<int>(ParseInt(text).value_or(-1)); }

}  // namespace

std::string DateToStr(DateTime date) {
  const DateParts p = InCalendar(date).Parts();
  return fmt::format("{}-{}-{} {:02}:{:02}:{:02}", p.year, p.month, p.day, p.hour, p.minute, p.second);
}

std::string DateToIso(DateTime date) {
  date = InCalendar(date);
  std::string text = date.ToIso();
  const DateParts parts = date.Parts();
  if (parts.millisecond == 0) return text;
  text += fmt::format(".{:03}", parts.millisecond);
  // 120 milliseconds print as ".120" and end as ".12". A digit other than 0 is left, since zero
  // milliseconds returned above.
  text.erase(text.find_last_not_of('0') + 1);
  const long offset = UtcOffsetMinutes(parts);
  return text + fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<DateTime> ParseDateTimeJson(std::string_view text) {
  const std::size_t gap = text.find_first_of("T ");
  if (gap == std::string_view::npos) return std::nullopt;
  const std::string_view clock = text.substr(gap + 1);
  const auto day = Split(text.substr(0, gap), '-');
  const auto time = Split(clock.substr(0, clock.find_first_of(".Z+- ")), ':');
  if (day.size() != 3 || time.size() != 3) return std::nullopt;
  return DateTime::From(
      {Figure(day[0]), Figure(day[1]), Figure(day[2]), Figure(time[0]), Figure(time[1]), Figure(time[2])});
}

TimeSpan ParseDateFraction(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return {};
  std::string digits(text.substr(point + 1));
  // Without the min, digits up to the very end would pass npos to erase, which throws.
  digits.erase(std::min(digits.size(), digits.find_first_not_of("0123456789")));
  // Both pads and cuts to milliseconds: "12" becomes 120, and "1234567" becomes 123.
  digits.resize(3, '0');
  return {Figure(digits)};
}

}  // namespace game
