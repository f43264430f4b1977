// Seeds from the operating system's entropy: what makes one launch's chance differ from
// another's when no seed is given.
#pragma once

#include <cstdint>

namespace lf {

// 64 bits from the system's random device; where it has none (or it fails), from the clock
// and the process's addresses, mixed, so two launches still differ.
std::uint64_t entropySeed();

}  // namespace lf
