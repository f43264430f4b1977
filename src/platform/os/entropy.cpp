#include "platform/os/entropy.hpp"

#include <chrono>
#include <random>

#include "platform/os/random.hpp"

namespace lf {

std::uint64_t entropySeed() {
    try {
        std::random_device device;
        const std::uint64_t high = device(), low = device();
        return splitMix64((high << 32) ^ low);
    } catch (...) {
        // No random device here: the clock's ticks and where this frame sits in memory.
        int here = 0;
        const auto ticks =
            std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        return splitMix64(ticks ^
                          splitMix64(std::uint64_t(reinterpret_cast<std::uintptr_t>(&here))));
    }
}

}  // namespace lf
