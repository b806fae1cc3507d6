// A list of subscribers to call. Each subscription has an owner and ends with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  void Connect(const Tracked& owner, std::function<void(Args...)> call) {
    DropEnded();
    slots.push_back(std::make_unique<Slot>(Slot{&owner, std::move(call)}));
  }
  template <class Owner, class Base, class Result, class... Params>
  void Connect(Owner& owner, Result (Base::*method)(Params...)) {
    Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void Disconnect(const Tracked& owner) {
    for (auto& slot : slots) {
      if (slot->owner.Get() == &owner) slot->owner = nullptr;
    }
  }
  void DisconnectAll() {
    for (auto& slot : slots) slot->owner = nullptr;
  }

  // Calls the subscribers in the order they came. One that joins meanwhile is first called the next time.
  void Emit(Args... args) {
    ++emitting;
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
      if (slots[i]->owner) slots[i]->call(args...);
    }
    --emitting;
  }

 private:
  struct Slot {
    Handle<const Tracked> owner;
    std::function<void(Args...)> call;
  };

  void DropEnded() {
    if (emitting == 0) std::erase_if(slots, [](const auto& slot) { return !slot->owner; });
  }

  std::vector<std::unique_ptr<Slot>> slots;
  int emitting = 0;
};

}  // namespace engine
