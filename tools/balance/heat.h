// One race ridden by a bot, and what came of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/session.h"

namespace balance {

struct Heat {
  // By how many seconds the player beat the best rival; negative for a loss. Empty when either retired.
  std::optional<float> Margin() const;

  std::string course;
  int rank = 0;
  // In seconds; empty for a racer that retired. The fastest rival comes first.
  std::optional<float> time;
  std::vector<std::optional<float>> rivalTimes;
  int tricks = 0;
  int respawns = 0;
  int rivalRespawns = 0;
  // How often one racer passed another, once the start was over.
  int passes = 0;
  // The share of the player's ride with a rival within sight, ahead or behind.
  float company = 0;
  // How far each racer was from its place on the line two seconds after the start, in metres: the player's, and the
  // rivals' in the order of their player numbers.
  float start = 0;
  std::vector<float> rivalStarts;
};

// Rides the race that is about to start as "novice" or "expert", and waits until every rival is in or has retired.
Heat RideHeat(playtest::Session& session, const std::string& bot);

}  // namespace balance
