/*
 * Repeats the fixed seed on every call, or advances source_ past any zero draw.
 */
#include "platform/os/launch_seeds.hpp"

#include "platform/os/entropy.hpp"

namespace lf {

// With a fixed seed, source_ is never drawn from and no entropy is read.
LaunchSeeds::LaunchSeeds(std::optional<std::uint64_t> fixed)
    : fixed_(fixed), source_(fixed ? 1 : entropySeed()) {}

std::uint64_t LaunchSeeds::next() {
    if (fixed_) return *fixed_;
    std::uint32_t s = 0;
    while (s == 0) s = source_.nextU32();
    return s;
}

}  // namespace lf
