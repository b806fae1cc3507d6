// Counts what the whole program takes from the heap through `new`.
#pragma once

#include <cstdint>

namespace bench {

// On the calling thread, since it began.
std::int64_t AllocationCount();

}  // namespace bench
