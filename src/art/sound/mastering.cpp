/*
 * Normalises the samples to a peak of 1, bends what lies above the knee, then measures the bent
 * peak and scales that to the target.
 */
#include "art/sound/mastering.hpp"

#include <algorithm>
#include <cmath>

namespace lf::sound {

namespace {
constexpr float kKnee = 0.7f;  // of the peak; below it the curve is straight

float peakOf(const Samples& s) {
    float p = 0.f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}
}  // namespace

std::vector<std::int16_t> master(const Samples& s, float peakDb) {
    std::vector<std::int16_t> out(s.size(), 0);
    float peak = peakOf(s);
    // Silence stays silence, and the division below never sees a zero peak.
    if (peak <= 0.f) return out;
    Samples bent(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        float x = s[i] / peak;
        float a = std::abs(x);
        // The curve meets the straight part at 0.7 with equal slope; a full-scale 1 becomes about
        // 0.93.
        if (a > kKnee) a = kKnee + (1.f - kKnee) * std::tanh((a - kKnee) / (1.f - kKnee));
        bent[i] = std::copysign(a, x);
    }
    float target = std::pow(10.f, peakDb / 20.f) * 32767.f / peakOf(bent);
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = std::int16_t(std::lround(std::clamp(bent[i] * target, -32767.f, 32767.f)));
    return out;
}

}  // namespace lf::sound
