// The sweep: every race of the game, each ridden once by a new rider that is handed the usual gear for it.
#pragma once

#include "balance/gear.h"
#include "balance/heat.h"

namespace balance {

inline constexpr int kStageCount = 50, kRungCount = 28;

struct Event {
  // Both count from 1.
  static Event Stage(int stage);
  static Event Rung(int rung);
  static Event FreeRace();

  // "3-2", "boss-14" or "free".
  std::string name;
  // The words of the driver's `race` command.
  std::string handOver;
  Gear usualGear;
};

struct SweepOptions {
  std::string bot = "expert";
  bool startingGear = false;
  std::uint64_t seed = 1;
};

Heat RideEvent(const Event& event, const SweepOptions& options = {});

// Prints a table row for each event whose name is in `only`, or for all. Returns whether every rider got down without
// being put back time and again.
bool Sweep(const SweepOptions& options, const std::vector<std::string>& only);

}  // namespace balance
