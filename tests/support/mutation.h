// Damages a file's bytes at random, for the tests of whatever reads it.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace engine {

// Cuts the bytes short, flips a bit, or drops, repeats or overwrites a stretch.
inline std::string Mutate(std::string bytes, Random& random) {
  const int at = random.Range(0, static_cast<int>(bytes.size()));
  const int length = random.Range(1, 40);
  switch (random.Range(0, 5)) {
    case 0: bytes.resize(at); break;
    case 1: bytes[at] ^= static_cast<char>(1 << random.Range(0, 8)); break;
    case 2: bytes.erase(at, length); break;
    case 3: bytes.insert(at, bytes.substr(at, length)); break;
    default: bytes.replace(at, length, length, static_cast<char>(random.Next()));
  }
  return bytes;
}

}  // namespace engine
