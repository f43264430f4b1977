/*
 * Steps a 64-bit state and scrambles its old value into 32 bits per draw; the same seed and calls
 * repeat the same values.
 */
#include "platform/os/random.hpp"

namespace lf {

void Random::reseed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to visit all 2^64 values.
    inc_ = (seed << 1u) | 1u;
    nextU32();
    state_ += seed ^ 0x853c49e6748fea9bULL;
    nextU32();
}

std::uint32_t Random::nextU32() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    // Widened first, since b - a can overflow int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = (0x100000000ULL / span) * span;
    std::uint64_t r;
    // For span 10 the limit is 4294967290, so the six draws from there up are retried.
    do {
        r = nextU32();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(r % span));
}

float Random::range(float a, float b) {
    if (!(b > a)) return a;
    // 24 random bits over [0, 2^24 - 1] map exactly onto [0, 1] with both ends reachable.
    float t = static_cast<float>(nextU32() >> 8) / 16777215.f;
    float v = a + (b - a) * t;
    return v > b ? b : v;
}

}  // namespace lf
