#include "engine/core/handle.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

namespace engine {
namespace {

// Generation counters never move and are never freed, so a stale handle can always read its own.
struct Generations {
  std::deque<std::uint32_t> cells;
  std::vector<std::uint32_t*> unused;
};

Generations& Pool() {
  static auto* pool = new Generations;
  return *pool;
}

}  // namespace

Tracked::Tracked() {
  Generations& pool = Pool();
  if (pool.unused.empty()) {
    generation = &pool.cells.emplace_back(0);
  } else {
    generation = pool.unused.back();
    pool.unused.pop_back();
  }
}

Tracked::~Tracked() {
  ExpireHandles();
  Pool().unused.push_back(generation);
}

void AbortOnEmptyHandle(const char* where) {
  std::fprintf(stderr, "fatal: an empty handle was used in %s\n", where);
  std::abort();
}

}  // namespace engine
