/*
 * Adds progress to a tree of counters. A change climbs the table's parent links twice, first
 * telling the listeners on the way, then raising the counters. Adding never creates a counter, so
 * the container must be initialised first.
 */
#include "game/player/statistics.h"

#include <algorithm>

#include "game/player/counting.h"
#include "game/tables/table_manager.h"

namespace game {

void StatisticsObserver::Add_Reciver(int key, std::shared_ptr<IReciver> reciver) {
  // The climb in Add_Value stops at NONE, so a listener filed there would never be told.
  if (key == E_STATISTICS_KEY::NONE) return;
  auto& recivers = observer[key];
  if (std::ranges::find(recivers, reciver) == recivers.end()) recivers.push_back(std::move(reciver));
}

void StatisticsObserver::Remove_Reciver(int key, const IReciver* reciver) {
  if (auto* recivers = observer.Find(key)) {
    std::erase_if(*recivers, [reciver](const auto& listed) { return listed.get() == reciver; });
  }
}

void StatisticsContainer::Init_StatisticsContainer() {
  for (const StatisticsKey& row : Tables().dicStatistics) {
    // Existing counters keep their value, so a repeated call adds only the missing ones.
    if (!statisticsList.contains(row.key)) statisticsList.Add(row.key, {});
  }
}

void StatisticsContainer::Add_Value(int key, float value) {
  for (int link = key; link != E_STATISTICS_KEY::NONE; link = Tables().Get_UpperKey(link)) {
    // A copy: a receiver may have the quest panel redrawn, which after midnight replaces the quests that listen.
    for (const auto& reciver : statisticsObserver.observer.ValueOr(link)) reciver->Set_ValueChange(value);
  }
  // A separate pass, so that a receiver reading any counter of the branch still sees the old
  // total.
  for (int link = key; link != E_STATISTICS_KEY::NONE; link = Tables().Get_UpperKey(link)) {
    if (StatisticsData* counter = statisticsList.Find(link)) counter->value += value;
  }
}

int StatisticsContainer::Get_Value(int key) const { return ClampToInt(statisticsList.ValueOr(key).value); }

}  // namespace game
