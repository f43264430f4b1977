// Deterministic noise and random draws for recipes: the same seed paints the same picture on
// every machine (no library distributions, whose results differ between implementations).
#pragma once

#include <cstdint>

namespace lf::art {

// Value noise in 0..1 that repeats every `period` lattice cells in x and y (seamless tiles).
float tileNoise(float x, float y, int period, std::uint32_t seed);
// Several octaves of tileNoise, each twice as fine and half as strong; still seamless.
float tileFbm(float x, float y, int period, int octaves, std::uint32_t seed);

// A small counter-based random source (splitmix64).
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    float unit();                     // 0..1
    float range(float lo, float hi);  // lo..hi
private:
    std::uint64_t state_;
};

}  // namespace lf::art
