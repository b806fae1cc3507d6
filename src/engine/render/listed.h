// Base of the components that the renderer looks for: the run keeps a list of those that are shown.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

template <class T>
class Listed : public Component {
 public:
  // In the order they were shown.
  static const std::vector<T*>& AllShown() { return RunWide<List>().shown; }

  void OnShow() override { RunWide<List>().shown.push_back(static_cast<T*>(this)); }
  void OnHide() override { std::erase(RunWide<List>().shown, static_cast<T*>(this)); }

 private:
  struct List {
    std::vector<T*> shown;
  };
};

}  // namespace engine
