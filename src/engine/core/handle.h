// Pointers that may be kept across frames: a Handle reads as empty once its target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/core/namespaces.h"

namespace engine {

// Base of everything a Handle can point at, and of everything that can own a subscription.
class Tracked {
 public:
  Tracked();
  // A copy is another object: handles keep pointing at the original.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked();

 protected:
  // Empties every handle made so far.
  void ExpireHandles() { ++*generation; }

 private:
  template <class>
  friend class Handle;
  std::uint32_t* generation;
};

[[noreturn]] void AbortOnEmptyHandle(const char* where);

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* object) : target(object) {
    if (!object) return;
    cell = static_cast<const Tracked*>(object)->generation;
    generation = *cell;
  }
  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& object) : Handle(&object) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return cell && *cell == generation ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    if (!Get()) AbortOnEmptyHandle(__PRETTY_FUNCTION__);
    return target;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  const std::uint32_t* cell = nullptr;
  std::uint32_t generation = 0;
};

}  // namespace engine
