/*
 * Appending adds each amount to one of two 64-bit sums. Only the result is limited when read: 300
 * obtained and 120 used give a balance of 180.
 */
#include "game/player/ledger.h"

#include <algorithm>

#include "game/player/counting.h"

namespace game {

void Ledger::Append(const LedgerEntry& entry) {
  entries.push_back(entry);
  (entry.type == UseLogType::Used ? used : obtained) += entry.amount;
  highestID = std::max(highestID, entry.id);
}

int Ledger::Get_Total(UseLogType type) const { return ClampToInt(type == UseLogType::Used ? used : obtained); }

int Ledger::Get_Balance() const { return ClampToInt(obtained - used); }

}  // namespace game
