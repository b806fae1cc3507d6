// The append-only history of one currency. It keeps running sums, so reading a balance never walks the entries.
#pragma once

#include <cstdint>
#include <vector>

#include "game/tables/enums.h"

namespace game {

struct LedgerEntry {
  int id = 0;
  int amount = 0;
  // Experience is never spent, so its entries are all Obtained.
  UseLogType type = UseLogType::Obtained;
  // Runs across all four ledgers of a rider, and so orders all their entries.
  int playTime = 0;

  bool operator==(const LedgerEntry&) const = default;
};

class Ledger {
 public:
  void Append(const LedgerEntry& entry);
  const std::vector<LedgerEntry>& Entries() const { return entries; }

  // Both stop at the limits of an int.
  int Get_Total(UseLogType type) const;
  int Get_Balance() const;
  int Get_HighestID() const { return highestID; }

 private:
  std::vector<LedgerEntry> entries;
  std::int64_t obtained = 0;
  std::int64_t used = 0;
  int highestID = 0;
};

}  // namespace game
