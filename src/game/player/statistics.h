// The counters of what a rider has done. They form a tree: what is added to a key is added to all keys above it, and
// told to whoever listens to any of them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/tables/ids.h"

namespace game {

class IReciver {
 public:
  virtual ~IReciver() = default;
  // Told the amount added, before the counters change.
  virtual void Set_ValueChange(float value) = 0;
};

struct StatisticsData {
  float value = 0;
};

struct StatisticsObserver {
  OrderedMap<int, std::vector<std::shared_ptr<IReciver>>> observer;

  // Registering twice has no effect.
  void Add_Reciver(int key, std::shared_ptr<IReciver> reciver);
  void Remove_Reciver(int key, const IReciver* reciver);
};

struct StatisticsContainer {
  OrderedMap<int, StatisticsData> statisticsList;
  StatisticsObserver statisticsObserver;

  // Gives every key of the table a counter.
  void Init_StatisticsContainer();
  void Add_Value(int key, float value);
  int Get_Value(int key) const;
};

}  // namespace game
