// Reading a balance or a level must cost the same however long the ledgers have grown.
#include <benchmark/benchmark.h>

#include "engine/scene/run.h"
#include "game/player/item_db.h"

namespace game {
namespace {

void ReadBalanceAndLevel(benchmark::State& state) {
  Run run;
  ItemDB::Init_ReturningAccount();
  CharacterDB& rider = *ItemDB::Get_CharacterDB();
  for (int entry = 0; entry < state.range(0); ++entry) {
    rider.Set_InsertGoldLog(1, UseLogType::Obtained);
    rider.Set_InsertExpLog(0);
  }
  for (auto _ : state) benchmark::DoNotOptimize(rider.Get_FinalGold() + rider.Get_Level());
}
BENCHMARK(ReadBalanceAndLevel)->Arg(0)->Arg(10000);

}  // namespace
}  // namespace game
