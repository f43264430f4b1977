#include <array>
#include <cmath>
#include <cstdint>

#include "art/sound/biquad.hpp"
#include "art/sound/loop_reverb.hpp"
#include "art/sound/mastering.hpp"
#include "art/sound/music.hpp"
#include "art/sound/pluck.hpp"
#include "art/sound/synth.hpp"

namespace lf::sound {

namespace {

constexpr int kBeatsPerMinute = 60;
constexpr std::size_t kBeat = std::size_t(kSampleRate) * 60 / kBeatsPerMinute;
constexpr std::size_t kEighth = kBeat / 2;
constexpr int kBars = 6;
constexpr std::size_t kLoop = kBeat * 4 * kBars;
constexpr double kLoopSeconds = double(kLoop) / kSampleRate;

struct Note {
    int midi;  // 0 is a rest
    int eighths;
};

// E minor pentatonic (E G A B D) in the low register; the last bar's A falls back to
// the opening E.
constexpr Note kMelody[] = {
    {52, 4}, {55, 2}, {57, 2},  // 1
    {59, 6}, {57, 2},           // 2
    {55, 4}, {52, 2}, {50, 2},  // 3
    {52, 4}, {0, 4},            // 4
    {59, 3}, {62, 1}, {64, 4},  // 5
    {62, 2}, {59, 2}, {57, 4},  // 6
};

constexpr int totalEighths() {
    int sum = 0;
    for (const Note& n : kMelody) sum += n.eighths;
    return sum;
}
static_assert(totalEighths() == 8 * kBars, "the melody fills the loop exactly");

// Rounds a frequency to a whole number of cycles per loop, so that sustained tones and
// slow modulations end exactly where they began.
double loopHz(double hz) {
    return std::round(hz * kLoopSeconds) / kLoopSeconds;
}

// Sine of `cycles` whole turns over the loop, at sample i.
float loopSine(double cycles, std::size_t i) {
    return float(std::sin(2.0 * std::numbers::pi * std::fmod(cycles * double(i) / kLoop, 1.0)));
}

// One period of a soft reed tone (falling harmonics), read with linear interpolation.
class ReedTable {
public:
    ReedTable() {
        for (std::size_t i = 0; i < kSize; ++i) {
            double ph = 2.0 * std::numbers::pi * double(i) / kSize;
            double v = 0.0;
            for (int h = 1; h <= 7; ++h) v += std::sin(h * ph) / std::pow(double(h), 1.4);
            table_[i] = float(v);
        }
        table_[kSize] = table_[0];
    }
    // The tone at `hz` (a whole number of cycles per loop) at sample i.
    float at(double hz, std::size_t i) const {
        double pos = std::fmod(hz * double(i) / kSampleRate, 1.0) * kSize;
        std::size_t k = std::size_t(pos);
        float t = float(pos - double(k));
        return table_[k] + (table_[k + 1] - table_[k]) * t;
    }

private:
    static constexpr std::size_t kSize = 2048;
    std::array<float, kSize + 1> table_{};
};

void addDrone(Samples& loop) {
    ReedTable reed;
    double root = loopHz(midiToHz(40));       // E2
    double fifth = loopHz(midiToHz(47));      // B2
    double beat = root + 6.0 / kLoopSeconds;  // a quarter hertz sharp: a slow beating
    Samples drone(loop.size());
    for (std::size_t i = 0; i < drone.size(); ++i) {
        float swell = 0.8f + 0.2f * loopSine(4, i);
        drone[i] = swell * (reed.at(root, i) + 0.7f * reed.at(beat, i) + 0.5f * reed.at(fifth, i));
    }
    // A slowly opening and closing low-pass keeps the drone breathing.
    Biquad lp;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < drone.size(); ++i) {
            if (i % 32 == 0) lp.setLowpass(380.f + 220.f * loopSine(3, i), 0.8f);
            float y = lp.process(drone[i]);
            if (pass == 1) loop[i] += 0.16f * y;
        }
    }
}

void addWind(Samples& loop) {
    Noise noise(2001);
    Samples white(loop.size());
    for (auto& w : white) w = noise.next();
    Biquad bp;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < white.size(); ++i) {
            if (i % 32 == 0) bp.setBandpass(520.f + 260.f * loopSine(3, i), 0.9f);
            float y = bp.process(white[i]);
            float gust = 0.55f + 0.45f * loopSine(2, i);
            if (pass == 1) loop[i] += 0.07f * gust * gust * y;
        }
    }
}

Samples drumHit(float gain) {
    Samples s(sampleCount(0.9));
    Noise noise(3001);
    Biquad lp = Biquad::lowpass(160.f);
    float phase = 0.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        phase += kTwoPi * (52.f + 30.f * decay(t, 0.05f)) / kSampleRate;
        s[i] = gain * (attackDecay(t, 0.004f, 0.22f) * std::sin(phase) +
                       0.6f * attackDecay(t, 0.002f, 0.04f) * lp.process(noise.next()));
    }
    fadeOut(s, 0.05);
    return s;
}

}  // namespace

Pcm nightMusic() {
    Samples loop(kLoop);
    addDrone(loop);
    addWind(loop);

    const PluckTone low{0.42f, 3.6f, 0.18f};
    std::uint32_t seed = 4000;
    std::size_t at = 0;
    for (const Note& n : kMelody) {
        if (n.midi > 0) addWrapped(loop, pluck(midiToHz(float(n.midi)), 4.0, low, seed), at, 0.75f);
        ++seed;
        at += kEighth * std::size_t(n.eighths);
    }

    // A distant drum on each bar's first beat, a softer one on the third of every other.
    Samples strong = drumHit(0.5f), soft = drumHit(0.28f);
    for (int bar = 0; bar < kBars; ++bar) {
        std::size_t start = kBeat * 4 * std::size_t(bar);
        addWrapped(loop, strong, start);
        if (bar % 2 == 1) addWrapped(loop, soft, start + 2 * kBeat);
    }

    addLoopReverb(loop, 0.45f, 2.6f);
    return master(loop);
}

}  // namespace lf::sound
