// Counts the heap allocations of the benchmark process (the global operator new is replaced
// in alloc_counter.cpp), so a case can tell whether steady play allocates.
#pragma once

#include <cstdint>

namespace lf::bench {

std::uint64_t allocationCount();

}  // namespace lf::bench
