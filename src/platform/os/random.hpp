// The scene's seeded random source (PCG32). Integer draws exclude the upper bound,
// float draws include both ends.
#pragma once

#include <cstdint>

namespace lf {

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
