// The tables, the ledgers and the save files.
#include "cases.h"
#include "game/player/item_db.h"
#include "game/player/save/save_store.h"
#include "game/tables/table_manager.h"
#include "table.h"
#include "timing.h"

namespace bench {
namespace {

constexpr int kLongLedger = 10'000;

void LoadTables() {
  // The manager lives only inside the lambda, so the time covers destroying the tables as well as
  // loading them.
  PrintRow("Loading all tables", {Under(Time([] { TableManager tables; }).cpu, 30)});
}

// At its worst: the rider was opened in this run, so both rider files change every time.
void Save() {
  constexpr int kSaves = 25;
  const Session session;
  ItemDB::Set_Load();
  ItemDB::Init_CharBasicDataInsert();
  ItemDB::Init_ReturningAccount();
  CharacterDB& rider = ItemDB::dBPackRudoz();
  // Spends one gold first, so that each save has a change to write. The flush is part of the timed
  // work.
  const auto save = [&rider] {
    rider.Set_InsertGoldLog(1, UseLogType::Used);
    ItemDB::Progress_Save();
    SaveStore::Get().Flush();
  };
  const double fresh = Time(save, kSaves).cpu;
  // The amounts run from 100 to 999 and then repeat.
  for (int i = 0; i < kLongLedger; ++i) rider.Set_InsertGoldLog(100 + i % 900, UseLogType::Obtained);
  const double old = Time(save, kSaves).cpu;
  // Both rounds save 25 times, so the store must have counted 50. Otherwise the times above would
  // not stand for complete saves.
  if (SaveStore::Get().SaveCount() != 2 * kSaves) throw Failure("a save failed");
  PrintRow("A save: new account, 10,000 ledger entries", {Under(fresh, 5), Under(old, 16)}, "processor time");
}

void ReadBalance() {
  const Run run;
  ItemDB::Init_ReturningAccount();
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  // Being volatile, it keeps the compiler from dropping the reads whose result nobody uses.
  volatile std::int64_t read = 0;
  const auto cost = [&] { return Time([&] { read = rider.Get_FinalGold() + rider.Get_Level(); }, 200'000).cpu; };
  const double fresh = cost();
  for (int i = 0; i < kLongLedger; ++i) {
    rider.Set_InsertGoldLog(1, UseLogType::Obtained);
    // An entry of zero lengthens the ledger without adding experience.
    rider.Set_InsertExpLog(0);
  }
  // A ratio does not depend on the speed of the machine: the long ledgers may cost up to twice
  // what the empty ones did.
  PrintRow("Reading gold and level: 10,000 entries against none", {Under(cost() / fresh, 2, "×")});
}

}  // namespace

std::vector<Case> DataCases() {
  return {{"data/tables", LoadTables}, {"data/save", Save}, {"data/balance", ReadBalance}};
}

}  // namespace bench
