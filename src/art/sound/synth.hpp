// Small building blocks shared by the sound recipes: float sample buffers at the game's
// one sample rate, envelopes, pitch helpers and a deterministic noise source.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace lf::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

using Samples = std::vector<float>;

inline std::size_t sampleCount(double seconds) {
    return std::size_t(std::llround(seconds * kSampleRate));
}
inline float timeOf(std::size_t i) {
    return float(i) / float(kSampleRate);
}

inline float midiToHz(float midi) {
    return 440.f * std::pow(2.f, (midi - 69.f) / 12.f);
}

// Exponential decay with time constant tau (seconds).
inline float decay(float t, float tau) {
    return std::exp(-t / tau);
}
// A smooth (raised-sine) rise over `attack` seconds, then exponential decay.
inline float attackDecay(float t, float attack, float tau) {
    if (t < attack) {
        float s = std::sin(0.5f * std::numbers::pi_v<float> * t / attack);
        return s * s;
    }
    return decay(t - attack, tau);
}

// Adds src * gain into dst from `offset`, dropping what runs past the end.
inline void addAt(Samples& dst, const Samples& src, std::size_t offset, float gain = 1.f) {
    for (std::size_t i = 0; i < src.size() && offset + i < dst.size(); ++i)
        dst[offset + i] += src[i] * gain;
}
// Adds src * gain into a loop buffer from `offset`; what runs past the end wraps into the
// start, so ringing notes carry over the loop point as they would in a repeat.
inline void addWrapped(Samples& loop, const Samples& src, std::size_t offset, float gain = 1.f) {
    std::size_t n = loop.size();
    for (std::size_t i = 0; i < src.size(); ++i) loop[(offset + i) % n] += src[i] * gain;
}

// Ramps the last `seconds` down to zero so a one-shot ends without a click.
inline void fadeOut(Samples& s, double seconds) {
    std::size_t n = std::min(s.size(), sampleCount(seconds));
    for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= float(i) / float(n);
}

// White noise in [-1, 1] from a fixed seed (xorshift32): the same sound on every start.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_) * (2.f / 4294967295.f) - 1.f;
    }
    // Uniform in [0, 1].
    float unit() { return 0.5f * (next() + 1.f); }

private:
    std::uint32_t state_;
};

}  // namespace lf::sound
