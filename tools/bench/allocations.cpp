/*
 * Replaces the global operator new and delete, adding one to a counter of the calling thread for
 * each call of new.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t count = 0;
}

std::int64_t bench::AllocationCount() { return count; }

void* operator new(std::size_t size) {
  ++count;
  // malloc may return null for a size of zero, which must not be mistaken for exhausted memory.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
