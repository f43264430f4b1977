// The scene's seeded random source (PCG32). Integer draws exclude the upper bound,
// float draws include both ends.
#pragma once

#include <cstdint>

namespace lf {

// SplitMix64's step between draws.
inline constexpr std::uint64_t kSplitMix64Step = 0x9e3779b97f4a7c15ULL;

// SplitMix64's draw from the state before its step: z stepped, then every bit of it spread
// over the whole word.
constexpr std::uint64_t splitMix64(std::uint64_t z) {
    z += kSplitMix64Step;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint32_t nextU32();
    // An integer in [a, b); a when b <= a.
    int range(int a, int b);
    // A float in [a, b], both ends included; a when b <= a.
    float range(float a, float b);
    // A float in [0, 1].
    float value() { return range(0.f, 1.f); }

private:
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

}  // namespace lf
