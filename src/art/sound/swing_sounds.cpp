#include <cmath>

#include "art/sound/biquad.hpp"
#include "art/sound/mastering.hpp"
#include "art/sound/sound_effects.hpp"
#include "art/sound/synth.hpp"

namespace lf::sound {

namespace {

constexpr std::size_t kRetune = 16;  // samples between filter retunes in a sweep

// Noise through a band-pass whose centre follows `centre(t)`, shaped by `env(t)`.
template <class Centre, class Env>
Samples sweptNoise(double seconds, std::uint32_t seed, float q, Centre centre, Env env) {
    Samples s(sampleCount(seconds));
    Noise noise(seed);
    Biquad bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        if (i % kRetune == 0) bp.setBandpass(centre(t), q);
        s[i] = bp.process(noise.next()) * env(t);
    }
    return s;
}

}  // namespace

Pcm swingSound() {
    constexpr double kLength = 0.32;
    // Up to the blade's fastest point, then half-way back down as it slows.
    Samples s = sweptNoise(
        kLength, 11, 1.4f,
        [](float t) {
            float k = t < 0.11f ? t / 0.11f : 1.f - 0.45f * (t - 0.11f) / 0.21f;
            return 420.f * std::pow(9.f, k);
        },
        [](float t) { return attackDecay(t, 0.09f, 0.055f); });
    Samples body = sweptNoise(
        kLength, 12, 0.8f, [](float) { return 700.f; },
        [](float t) { return 0.35f * attackDecay(t, 0.08f, 0.06f); });
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += body[i];
    fadeOut(s, 0.01);
    return master(s);
}

Pcm quickSwingSound() {
    constexpr double kLength = 0.2;
    Samples s = sweptNoise(
        kLength, 21, 2.2f,
        [](float t) {
            float k = std::min(t / 0.055f, 1.f);
            return 1300.f * std::pow(4.6f, k);
        },
        [](float t) { return attackDecay(t, 0.045f, 0.032f); });
    // The stone blade's edge: two short, stiff modes near the start.
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        float e = t < 0.0015f ? t / 0.0015f : decay(t - 0.0015f, 0.009f);
        s[i] += 0.35f * e * (std::sin(kTwoPi * 1870.f * t) + 0.6f * std::sin(kTwoPi * 3130.f * t));
    }
    fadeOut(s, 0.008);
    return master(s);
}

Pcm dashSound() {
    constexpr double kLength = 0.55;
    // A Doppler-like pass: the centre climbs while it comes, drops as it goes.
    Samples s = sweptNoise(
        kLength, 31, 2.f,
        [](float t) {
            float k = t < 0.19f ? t / 0.19f : 1.f - (t - 0.19f) / 0.36f;
            return 260.f * std::pow(8.5f, std::max(k, 0.f) * (2.f - std::max(k, 0.f)));
        },
        [](float t) { return attackDecay(t, 0.19f, 0.12f); });
    Samples air = sweptNoise(
        kLength, 32, 0.9f, [](float) { return 5200.f; },
        [](float t) { return 0.18f * attackDecay(t, 0.15f, 0.08f); });
    float phase = 0.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        float hz = 70.f + 120.f * decay(t, 0.18f);
        phase += kTwoPi * hz / kSampleRate;
        s[i] += air[i] + 0.45f * attackDecay(t, 0.06f, 0.16f) * std::sin(phase);
    }
    fadeOut(s, 0.015);
    return master(s);
}

}  // namespace lf::sound
