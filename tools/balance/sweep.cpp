/*
 * Rides the chosen races one after another and prints a Markdown table row for each, then a line
 * of totals. AllEvents lists the stages, the rungs and the free race; Sweep filters them by name
 * and passes each to RideEvent, which opens a session, hands out gear and leaves the riding to
 * RideHeat. Nothing is carried from one race to the next except the tallies in Sweep.
 */
#include "balance/sweep.h"

#include <nlohmann/json.hpp>

#include "game/player/campaign.h"
#include "game/tables/ids.h"
#include "playtest/script.h"

namespace balance {
namespace {

using namespace playtest;

// The free race opens at about this point of the campaign.
constexpr int kFreeRaceStage = 30;
// Three respawns by the player, or three among the rivals taken together, make Sweep return false.
constexpr int kRespawnLoop = 3;

// 50 stages, 28 rungs and the free race make 79 events, in the order of the table.
std::vector<Event> AllEvents() {
  std::vector<Event> events;
  for (int stage = 1; stage <= kStageCount; ++stage) events.push_back(Event::Stage(stage));
  for (int rung = 1; rung <= kRungCount; ++rung) events.push_back(Event::Rung(rung));
  events.push_back(Event::FreeRace());
  return events;
}

std::string TimeText(std::optional<float> time) { return time ? fmt::format("{:.1f}", *time) : "out"; }

// An empty time is printed as "out" and an empty margin as a blank cell. A company of 0.42 shows
// as 42%.
void PrintRow(const Event& event, const Heat& heat, bool startingGear) {
  std::string rivals;
  for (const auto& time : heat.rivalTimes) rivals += (rivals.empty() ? "" : " ") + TimeText(time);
  std::string starts;
  for (const float start : heat.rivalStarts) starts += fmt::format("{}{:.1f}", starts.empty() ? "" : " ", start);
  fmt::print("| {} | {} | {} | {} | {} | {} | {} | {:.1f} / {} | {} | {:.0f}% | {} + {} |\n", event.name, heat.course,
             startingGear ? "new" : std::to_string(event.usualGear.speed), heat.rank, TimeText(heat.time), rivals,
             heat.Margin() ? fmt::format("{:+.1f}", *heat.Margin()) : "", heat.start, starts, heat.passes,
             100 * heat.company, heat.respawns, heat.rivalRespawns);
  // Pushes the row out at once, so that progress shows and finished rows are kept when the output
  // goes to a pipe or file.
  std::fflush(stdout);
}

}  // namespace

Event Event::Stage(int stage) {
  // The name counts from 1 but the command from 0: stage 1 is named "1-1" and handed over as "map
  // 0 0".
  const int chapter = (stage - 1) / kStagesPerChapter, index = (stage - 1) % kStagesPerChapter;
  return {fmt::format("{}-{}", chapter + 1, index + 1), fmt::format("map {} {}", chapter, index),
          UsualGearAtStage(stage)};
}

Event Event::Rung(int rung) {
  // The boss ids run downwards as the rungs go up: rung 1 has kFirstRungBossId, and rung 28 the id
  // 27 below it.
  return {fmt::format("boss-{}", rung), fmt::format("boss {}", kFirstRungBossId + 1 - rung), UsualGearAtRung(rung)};
}

Event Event::FreeRace() { return {"free", "free", UsualGearAtStage(kFreeRaceStage)}; }

Heat RideEvent(const Event& event, const SweepOptions& options) {
  Session session({.run = {.seed = options.seed}, .returning = true});
  Play(session, "until reachable Button_LoadNextScene");
  // Has to come before the race is handed over, so that the rider sets off in this gear.
  if (!options.startingGear) Grant(event.usualGear);
  Play(session, "race " + event.handOver);
  return RideHeat(session, options.bot);
}

bool Sweep(const SweepOptions& options, const std::vector<std::string>& only) {
  fmt::print("| race | course | speed | place | time | rivals | margin | at 2 s | passes | company | respawns |\n");
  fmt::print("|---|---|---|---|---|---|---|---|---|---|---|\n");
  int races = 0, wins = 0, rivals = 0, retired = 0, respawns = 0;
  bool sound = true;
  for (const Event& event : AllEvents()) {
    if (!only.empty() && std::ranges::find(only, event.name) == only.end()) continue;
    const Heat heat = RideEvent(event, options);
    PrintRow(event, heat, options.startingGear);
    ++races;
    wins += heat.rank == 1;
    rivals += static_cast<int>(heat.rivalTimes.size());
    // An empty optional equals another empty one, so this counts the rivals without a time: 61.2,
    // empty, empty adds 2.
    retired += static_cast<int>(std::ranges::count(heat.rivalTimes, std::optional<float>()));
    respawns += heat.rivalRespawns;
    // Once false it stays false, but the remaining races are still ridden and printed.
    sound &= heat.respawns < kRespawnLoop && heat.rivalRespawns < kRespawnLoop;
  }
  // Happens only when `only` holds names and none of them matches, as an empty list selects every
  // race.
  if (races == 0) throw StartupError("no such race: they are named like 3-2, boss-14 and free");
  fmt::print("\nThe {} won {} of {} races. Of {} rivals {} retired, and they respawned {} times.\n", options.bot, wins,
             races, rivals, retired, respawns);
  return sound;
}

}  // namespace balance
