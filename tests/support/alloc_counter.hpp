// Counts the heap allocations of the whole process, so a benchmark or a test can tell whether
// steady play allocates. Linking alloc_counter.cpp (the lingfu_alloc_counter target) replaces
// the global operator new; link it only into programs that count.
#pragma once

#include <cstdint>

namespace lf::support {

// Every operator new since the program started (all forms: plain, array, nothrow, aligned).
std::uint64_t allocationCount();

}  // namespace lf::support
