// A small seeded generator that gives the same numbers on every machine. The rules draw from the run's own; whatever
// only decorates (scenery, particles) keeps a separate one, so that it cannot change a game's outcome.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/namespaces.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state(seed) {}

  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }
  // In 0..1, 1 excluded.
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
  // `end` is excluded; an empty range gives `first`.
  int Range(int first, int end) {
    if (end <= first) return first;
    return static_cast<int>(first + static_cast<std::int64_t>(Next() % (std::int64_t{end} - first)));
  }
  float Range(float low, float high) { return low + (high - low) * Value(); }
  bool Chance(float probability) { return Value() < probability; }
  // One of `choices`, which must not be empty.
  template <class List>
  const auto& Pick(const List& choices) {
    return choices[Next() % std::size(choices)];
  }

 private:
  std::uint64_t state;
};

}  // namespace engine
