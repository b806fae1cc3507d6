#include <benchmark/benchmark.h>

#include "game/tables/table_manager.h"

namespace game {
namespace {

// Part of every start; to stay under 30 ms.
void Tables_LoadAll(benchmark::State& state) {
  for (auto _ : state) {
    TableManager tables;
    benchmark::DoNotOptimize(tables);
  }
}
BENCHMARK(Tables_LoadAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
