/*
 * Converts between calendar fields and a count of milliseconds, leaving month lengths and leap
 * years to std::chrono. From checks the fields before it counts, and ParseIso and SystemNow both
 * build their dates through it. Parts splits a count again, ToIso prints those fields, and
 * ParseIso compares that print with its input.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "engine/core/text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::From(const DateParts& p) {
  // The order matters: DaysInMonth is asked only once year and month are known to be in range.
  if (!Within(p.year, 1, 9999) || !Within(p.month, 1, 12) || !Within(p.day, 1, DaysInMonth(p.year, p.month)) ||
      !Within(p.hour, 0, 23) || !Within(p.minute, 0, 59) || !Within(p.second, 0, 59) ||
      !Within(p.millisecond, 0, 999)) {
    return std::nullopt;
  }
  // Noon on 0001-01-02 is one day and 12 hours, so 36 hours or 129,600,000 ms. The 64-bit day
  // count keeps the whole product from overflowing an int.
  const std::int64_t days = (chrono::sys_days(chrono::year(p.year) / p.month / p.day) - kFirstDay).count();
  return DateTime{(((days * 24 + p.hour) * 60 + p.minute) * 60 + p.second) * 1000 + p.millisecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  if (text.size() != 19) return std::nullopt;
  // Text that is no number becomes -1, which lies outside every range in From.
  const auto field = [&](int at, int size) { return static_cast<int>(ParseInt(text.substr(at, size)).value_or(-1)); };
  const auto date = From({field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)});
  // Printing the date again catches what the fields skip, such as a space in place of the T.
  return date && date->ToIso() == text ? date : std::nullopt;
}

DateTime DateTime::SystemNow() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm counts years from 1900 and months from 0. A leap second, 60, is held at 59, since From
  // would refuse it.
  return From({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
               std::min(local.tm_sec, 59), static_cast<int>(now.tv_nsec / 1'000'000)})
      .value_or(DateTime{});
}

DateParts DateTime::Parts() const {
  const TimeSpan span{milliseconds};
  const chrono::year_month_day date(kFirstDay + chrono::days(span.Days()));
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          span.Hours(),
          span.Minutes(),
          span.Seconds(),
          static_cast<int>(milliseconds % 1000)};
}

std::string DateTime::ToIso() const {
  const DateParts p = Parts();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", p.year, p.month, p.day, p.hour, p.minute, p.second);
}

}  // namespace engine
