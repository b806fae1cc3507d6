// Arithmetic for counters that come from a save file and may hold any value: it stops at the limits of an int.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/namespaces.h"

namespace game {

inline constexpr int kMaxCount = std::numeric_limits<int>::max();

// Cuts off the fraction.
template <class Number>
constexpr int ClampToInt(Number value) {
  const double wide = static_cast<double>(value);
  return wide >= kMaxCount ? kMaxCount : wide > -kMaxCount ? static_cast<int>(value) : -kMaxCount;
}

constexpr void AddTo(int& counter, int amount) { counter = ClampToInt(std::int64_t{counter} + amount); }

}  // namespace game
