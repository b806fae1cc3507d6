// Local calendar time, to the millisecond, from year 1 to 9999.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/namespaces.h"

namespace engine {

struct TimeSpan {
  std::int64_t milliseconds = 0;

  static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<std::int64_t>(seconds * 1000)}; }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr double TotalSeconds() const { return milliseconds / 1000.0; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600; }
  constexpr double TotalDays() const { return TotalSeconds() / 86400; }
  // The figures of a clock face: whole days, then the hours, minutes and seconds left over.
  constexpr int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
  constexpr int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
  constexpr int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
  constexpr int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

  constexpr TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

struct DateParts {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

struct DateTime {
  // Since 0001-01-01 00:00:00, which is also the value of a date that was never set.
  std::int64_t milliseconds = 0;

  // Empty when there is no such date.
  static std::optional<DateTime> From(const DateParts& parts);
  // Reads exactly "2027-04-05T10:00:00".
  static std::optional<DateTime> ParseIso(std::string_view text);
  // The machine's own clock. The game asks its run instead.
  static DateTime SystemNow();
  static int DaysInMonth(int year, int month);

  DateParts Parts() const;
  std::string ToIso() const;
  int Year() const { return Parts().year; }
  int Month() const { return Parts().month; }
  int Day() const { return Parts().day; }
  DateTime Midnight() const { return {milliseconds - milliseconds % 86'400'000}; }

  constexpr DateTime operator+(TimeSpan span) const { return {milliseconds + span.milliseconds}; }
  constexpr DateTime operator-(TimeSpan span) const { return {milliseconds - span.milliseconds}; }
  constexpr TimeSpan operator-(DateTime other) const { return {milliseconds - other.milliseconds}; }
  constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
