// The 21 courses that are raced on, and a race that takes place on each.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "game/tables/ids.h"

namespace playtest {

struct CourseRace {
  std::string course;
  // What follows "race" in a script.
  std::string race;
};

// A chapter's last stage, the best boss of each boss course, and the free race.
inline std::vector<CourseRace> CourseRaces() {
  constexpr int kLast = 9;
  std::vector<CourseRace> all;
  for (int i = 0; i <= kLast; ++i) all.push_back({fmt::format("Course_{}", i), fmt::format("map {} 4", i)});
  for (int i = 0; i <= kLast; ++i)
    all.push_back({fmt::format("World_{}", i), fmt::format("boss {}", game::kChampionBossId + kLast - i)});
  all.push_back({"World_10", "free"});
  return all;
}

}  // namespace playtest
