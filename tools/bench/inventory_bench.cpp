// An inventory of 500 pieces of clothing: opening it, and scrolling through all of it.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/inventory/inventory_ui_manager.h"
#include "game/player/item_db.h"
#include "game/tables/table_manager.h"
#include "playtest/script.h"

namespace playtest {
namespace {

constexpr int kItems = 500;
// In canvas units a frame: a hard flick.
constexpr float kScrollSpeed = 120;

void GoHomeWithFullWardrobe(Session& session) {
  Play(session, "go home");
  std::vector<int> clothes;
  for (const std::vector<int>& grade : Tables().drawableItems) {
    for (const int id : grade) {
      if (Tables().Get_DBItem(id)->Check_TypeIsWear()) clothes.push_back(id);
    }
  }
  for (int i = 0; i < kItems; ++i) ItemDB::Set_ObtainItem(clothes[i % clothes.size()], true);
  RunWide<Renderer>().quality = 0;
  session.Draw();
}

// Until the cells are drawn: in the very first picture they have not faded in yet.
void Open(Session& session) {
  LoadScene("InventoryScene");
  session.Step(3);
  session.Draw();
}

void Inventory_Open(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Session session({.returning = true});
      GoHomeWithFullWardrobe(session);
      state.ResumeTiming();
      Open(session);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(Inventory_Open)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// One frame and its picture. Every icon is seen for the first time.
void Inventory_Scroll(benchmark::State& state) {
  Session session({.returning = true});
  GoHomeWithFullWardrobe(session);
  Open(session);
  session.StepSeconds(1);
  ScrollView& view = *InventoryUIManager::Instance()->wearGrid->scrollView;
  for (auto _ : state) {
    view.SetOffset(view.Offset() + kScrollSpeed);
    session.Step();
    session.Draw();
  }
  state.counters["triangles"] = RunWide<Renderer>().stats.triangles;
}
BENCHMARK(Inventory_Scroll)->Iterations(900)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace playtest
