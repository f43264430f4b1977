/*
 * Hashes grid points to repeatable values, blends the four around a position into tiling noise and
 * sums finer layers of it; a separate seeded counter gives random draws.
 */
#include "art/noise.hpp"

#include <cmath>

#include "platform/os/random.hpp"

namespace lf::art {
namespace {

float lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

// The % operator keeps the sign: with period 4, -1 stays -1 and becomes 3 here.
int wrap(int v, int period) {
    int m = v % period;
    return m < 0 ? m + period : m;
}

}  // namespace

float tileNoise(float x, float y, int period, std::uint32_t seed) {
    if (period < 1) period = 1;
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = x - fx, ty = y - fy;
    // Smoothstep flattens the blend at cell edges, so no creases show: 0.25 becomes 0.15625.
    tx = tx * tx * (3.f - 2.f * tx);
    ty = ty * ty * (3.f - 2.f * ty);
    int x0 = wrap(ix, period), x1 = wrap(ix + 1, period);
    int y0 = wrap(iy, period), y1 = wrap(iy + 1, period);
    float a = lattice(x0, y0, seed), b = lattice(x1, y0, seed);
    float c = lattice(x0, y1, seed), d = lattice(x1, y1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float tileFbm(float x, float y, int period, int octaves, std::uint32_t seed) {
    float sum = 0.f, amp = 0.5f, norm = 0.f;
    for (int o = 0; o < octaves; ++o) {
        sum += tileNoise(x, y, period, seed + std::uint32_t(o) * 101u) * amp;
        norm += amp;
        x *= 2.f;
        y *= 2.f;
        // Doubles with the coordinates, so every octave repeats over the same input distance.
        period *= 2;
        amp *= 0.5f;
    }
    // Dividing by the summed weights (0.75 for two octaves) keeps 0..1; octaves must be at least
    // 1.
    return sum / norm;
}

std::uint64_t Dice::next() {
    const std::uint64_t z = state_;
    state_ += kSplitMix64Step;
    return splitMix64(z);
}

float Dice::unit() {
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return float(next() >> 40) / float(1 << 24);
}
float Dice::range(float lo, float hi) {
    return lo + (hi - lo) * unit();
}

}  // namespace lf::art
