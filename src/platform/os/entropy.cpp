#include "platform/os/entropy.hpp"

#include <chrono>
#include <random>

namespace lf {

namespace {

// SplitMix64's finaliser: spreads every input bit over the whole word.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t entropySeed() {
    try {
        std::random_device device;
        const std::uint64_t high = device(), low = device();
        return mix((high << 32) ^ low);
    } catch (...) {
        // No random device here: the clock's ticks and where this frame sits in memory.
        int here = 0;
        const auto ticks =
            std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        return mix(ticks ^ mix(std::uint64_t(reinterpret_cast<std::uintptr_t>(&here))));
    }
}

}  // namespace lf
