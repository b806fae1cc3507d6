#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/scene/run.h"
#include "game/player/item_db.h"
#include "game/player/save/save_store.h"

namespace game {
namespace {

// A save to the disk at its worst: the rider was opened in this run, so both rider files change every time.
void Save_WithLedgerEntries(benchmark::State& state) {
  std::string folder = std::filesystem::temp_directory_path() / "cragfall_bench_XXXXXX";
  if (!mkdtemp(folder.data())) return state.SkipWithError("no temporary folder");
  Run run({.dataDir = folder});
  ItemDB::Set_Load();
  ItemDB::Init_CharBasicDataInsert();
  ItemDB::Init_ReturningAccount();
  CharacterDB& rider = ItemDB::dBPackRudoz();
  for (int i = 0; i < state.range(0); ++i) rider.Set_InsertGoldLog(100 + i % 900, UseLogType::Obtained);
  for (auto _ : state) {
    rider.Set_InsertGoldLog(1, UseLogType::Used);
    ItemDB::Progress_Save();
    SaveStore::Get().Flush();
  }
  if (SaveStore::Get().SaveCount() != state.iterations()) state.SkipWithError("a save failed");
  std::filesystem::remove_all(folder);
}
BENCHMARK(Save_WithLedgerEntries)->Arg(0)->Arg(10'000)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
