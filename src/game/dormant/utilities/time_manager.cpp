/*
 * Advances a run clock and an optional countdown by one fixed step at a time and formats both as
 * text. The IsReal functions are independent of those members: they read the local time anew on
 * each call, and FiguresOf decides for both the text and the sum which figures count.
 */
#include "game/dormant/utilities/time_manager.h"

#include <fmt/core.h>

#include "engine/scene/node.h"

namespace game {
namespace {

struct Figures {
  bool hours, minutes, seconds;
};

Figures FiguresOf(TimeManager::TIME_TYPE type) {
  using enum TimeManager::TIME_TYPE;
  return {type == TIME_FULL || type == TIME_HOUR_MIN || type == TIME_HOUR,
          type == TIME_FULL || type == TIME_HOUR_MIN || type == TIME_MIN_SEC || type == TIME_MIN,
          type == TIME_FULL || type == TIME_MIN_SEC || type == TIME_SEC};
}

std::string ClockText(double seconds) {
  // Rounding to whole hundredths first lets the carry reach every figure: 59.999 seconds become
  // 6000 hundredths and read "01 : 00 : 000". Minutes run on past 59.
  const long hundredths = std::lround(seconds * 100);
  return fmt::format("{:02} : {:02} : {:03}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

}  // namespace

TimeManager& TimeManager::GetInstance() {
  if (!InstanceSlot<TimeManager>()) InstanceSlot<TimeManager>() = CreateNode("TimeManager").Add<TimeManager>();
  return *InstanceSlot<TimeManager>();
}

void TimeManager::OnCreate() {
  // Registering here also covers a component that was not made by GetInstance, which would
  // otherwise create a second one.
  InstanceSlot<TimeManager>() = this;
  GetNode().KeepAcrossScenes();
}

void TimeManager::OnFixedUpdate() {
  f_StartTime += kFrameSeconds;
  // The countdown is lowered only while it runs. EndTimmer sets it to exactly 0, so an overshoot
  // below zero does not stay in the text.
  if (b_IsTimmer && (f_Timmer -= kFrameSeconds) <= 0) EndTimmer();
}

void TimeManager::StartTimmer(float seconds) {
  // Starting during a countdown replaces the time left.
  b_IsTimmer = true;
  f_Timmer = seconds;
}

void TimeManager::EndTimmer() {
  b_IsTimmer = false;
  f_Timmer = 0;
}

std::string TimeManager::IsStartTime() const { return ClockText(f_StartTime); }

std::string TimeManager::IsTimmer() const { return ClockText(f_Timmer); }

std::string TimeManager::IsRealTime(TIME_TYPE type) {
  const DateParts now = Now().Parts();
  const Figures shown = FiguresOf(type);
  std::string text;
  // The colon is added only after an earlier figure, so TIME_MIN_SEC gives "05:09".
  const auto add = [&text](int figure) { text += fmt::format("{}{:02}", text.empty() ? "" : ":", figure); };
  // Maps hour 0 to 12, 12 to 12 and 13 to 1.
  if (shown.hours) add((now.hour + 11) % 12 + 1);
  if (shown.minutes) add(now.minute);
  if (shown.seconds) add(now.second);
  return text;
}

int TimeManager::IsRealTimeSecond(TIME_TYPE type) {
  const DateParts now = Now().Parts();
  const Figures counted = FiguresOf(type);
  // The flags multiply as 0 or 1. At 13:05:09 TIME_MIN_SEC gives 5 * 60 + 9 = 309, and TIME_FULL
  // gives 47109.
  return counted.hours * now.hour * 3600 + counted.minutes * now.minute * 60 + counted.seconds * now.second;
}

std::string TimeManager::IsRealDate() {
  const DateParts now = Now().Parts();
  return fmt::format("{:04}/{:02}/{:02}", now.year, now.month, now.day);
}

}  // namespace game
