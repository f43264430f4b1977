/*
 * Turns a frequency and q into filter coefficients; the static makers start with empty state,
 * while the setters replace only coefficients, so a running filter keeps its history.
 */
#include "art/sound/biquad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/sound/synth.hpp"

namespace lf::sound {

namespace {
struct Trig {
    double cosw, alpha;
};
Trig trig(float hz, float q) {
    // The clamp keeps the frequency above zero and below half the sample rate, where sin(w) stays
    // positive.
    double f = std::clamp(double(hz), 10.0, 0.45 * kSampleRate);
    double w = 2.0 * std::numbers::pi * f / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}
}  // namespace

Biquad Biquad::lowpass(float hz, float q) {
    Biquad b;
    b.setLowpass(hz, q);
    return b;
}

Biquad Biquad::highpass(float hz, float q) {
    auto [c, a] = trig(hz, q);
    Biquad b;
    b.set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
    return b;
}

Biquad Biquad::bandpass(float hz, float q) {
    Biquad b;
    b.setBandpass(hz, q);
    return b;
}

void Biquad::setLowpass(float hz, float q) {
    auto [c, a] = trig(hz, q);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::setBandpass(float hz, float q) {
    auto [c, a] = trig(hz, q);
    set(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

// Dividing by a0 here, in double precision, spares process() that division on every sample.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = float(b0 / a0);
    b1_ = float(b1 / a0);
    b2_ = float(b2 / a0);
    a1_ = float(a1 / a0);
    a2_ = float(a2 / a0);
}

}  // namespace lf::sound
