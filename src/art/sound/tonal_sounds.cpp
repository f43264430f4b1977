#include <array>
#include <cmath>

#include "art/sound/biquad.hpp"
#include "art/sound/mastering.hpp"
#include "art/sound/sound_effects.hpp"
#include "art/sound/synth.hpp"

namespace lf::sound {

namespace {

struct Partial {
    float ratio, amp, tau;
};

// Adds decaying partials of `hz` from `start`, each doubled a little sharp so that the
// pair beats slowly, the warble of real metal.
template <std::size_t N>
void addPartials(Samples& s, std::size_t start, float hz, const std::array<Partial, N>& ps,
                 float beatHz, float attack) {
    for (std::size_t i = start; i < s.size(); ++i) {
        float t = timeOf(i - start);
        float on = t < attack ? t / attack : 1.f;
        float v = 0.f;
        for (auto& p : ps) {
            float f = hz * p.ratio;
            if (f > 0.45f * kSampleRate) continue;
            v += p.amp * decay(t, p.tau) *
                 (std::sin(kTwoPi * f * t) + 0.6f * std::sin(kTwoPi * (f + beatHz) * t));
        }
        s[i] += on * v;
    }
}

}  // namespace

Pcm pickupChimeSound() {
    constexpr double kLength = 0.6;
    Samples s(sampleCount(kLength));
    constexpr std::array<Partial, 3> kChime{
        {{1.f, 1.f, 0.22f}, {2.f, 0.3f, 0.12f}, {3.f, 0.12f, 0.07f}}};
    addPartials(s, 0, midiToHz(81), kChime, 0.f, 0.002f);
    addPartials(s, sampleCount(0.075), midiToHz(88), kChime, 0.f, 0.002f);
    fadeOut(s, 0.03);
    return master(s);
}

Pcm swordRingSound() {
    constexpr double kLength = 1.3;
    Samples s(sampleCount(kLength));
    // The bending modes of a free bar: their ratios are far from harmonic, which is what
    // makes a blade sound like metal rather than a note.
    constexpr std::array<Partial, 5> kBlade{{{1.f, 1.f, 0.55f},
                                             {2.756f, 0.7f, 0.35f},
                                             {5.404f, 0.5f, 0.22f},
                                             {8.933f, 0.35f, 0.14f},
                                             {13.344f, 0.2f, 0.09f}}};
    addPartials(s, 0, 1180.f, kBlade, 1.5f, 0.003f);
    Noise noise(101);
    Biquad hp = Biquad::highpass(4000.f);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += 1.2f * attackDecay(timeOf(i), 0.004f, 0.04f) * hp.process(noise.next());
    fadeOut(s, 0.05);
    return master(s);
}

Pcm soulBellSound() {
    constexpr double kLength = 3.6;
    Samples s(sampleCount(kLength));
    // Hum, prime, tierce, quint, nominal and the upper partials of a cast bronze bell.
    constexpr std::array<Partial, 10> kBell{{{0.5f, 0.35f, 2.6f},
                                             {1.f, 0.6f, 1.8f},
                                             {1.183f, 0.5f, 1.5f},
                                             {1.506f, 0.25f, 1.f},
                                             {2.f, 1.f, 1.2f},
                                             {2.514f, 0.35f, 0.7f},
                                             {2.662f, 0.3f, 0.6f},
                                             {3.011f, 0.25f, 0.5f},
                                             {4.166f, 0.15f, 0.3f},
                                             {5.433f, 0.1f, 0.2f}}};
    addPartials(s, 0, midiToHz(72), kBell, 0.7f, 0.002f);
    Noise noise(111);
    Biquad bp = Biquad::bandpass(3200.f, 1.2f);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += 0.8f * decay(timeOf(i), 0.005f) * bp.process(noise.next());
    fadeOut(s, 0.3);
    return master(s);
}

}  // namespace lf::sound
