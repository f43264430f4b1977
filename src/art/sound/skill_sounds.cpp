#include <array>
#include <cmath>

#include "art/sound/biquad.hpp"
#include "art/sound/mastering.hpp"
#include "art/sound/sound_effects.hpp"
#include "art/sound/synth.hpp"

namespace lf::sound {

Pcm empowerSound() {
    constexpr double kLength = 1.2;
    Samples s(sampleCount(kLength));
    // G major pentatonic climbing an octave and a half, each note a soft sine with a
    // faint third partial and a slow vibrato, so it glows rather than beeps.
    constexpr std::array<float, 5> kNotes{67, 71, 74, 79, 83};
    for (std::size_t n = 0; n < kNotes.size(); ++n) {
        float hz = midiToHz(kNotes[n]);
        std::size_t start = sampleCount(0.065 * double(n));
        for (std::size_t i = start; i < s.size(); ++i) {
            float t = timeOf(i - start);
            float vib = 1.f + 0.004f * std::sin(kTwoPi * 5.5f * t);
            float ph = kTwoPi * hz * vib * t;
            float e = attackDecay(t, 0.012f, 0.42f) * (0.55f + 0.08f * float(n));
            s[i] += e * (std::sin(ph) + 0.18f * std::sin(3.f * ph));
        }
    }
    // A rising breath of noise and a low swell beneath the arpeggio.
    Noise noise(41);
    Biquad bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        if (i % 16 == 0) bp.setBandpass(300.f * std::pow(9.f, std::min(t / 0.6f, 1.f)), 1.5f);
        float swell = attackDecay(t, 0.35f, 0.3f);
        s[i] += 0.5f * swell * bp.process(noise.next());
        s[i] += 0.4f * attackDecay(t, 0.2f, 0.45f) * std::sin(kTwoPi * midiToHz(43) * t);
    }
    fadeOut(s, 0.05);
    return master(s);
}

Pcm thunderBurstSound() {
    constexpr double kLength = 1.0;
    Samples s(sampleCount(kLength));
    Noise noise(51);
    Biquad crackleHp = Biquad::highpass(2500.f);
    Biquad buzzLp = Biquad::lowpass(2400.f);
    float boomPhase = 0.f, buzzPhase = 0.f;
    float spark = 0.f;  // envelope of the current crackle
    float flicker = 1.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        // The strike's boom, pitch falling as it spreads.
        boomPhase += kTwoPi * (45.f + 50.f * decay(t, 0.06f)) / kSampleRate;
        float boom = attackDecay(t, 0.004f, 0.22f) * std::sin(boomPhase);
        // Sparks: random short bursts, thinning out over the second.
        if (noise.unit() < 0.004f * decay(t, 0.35f)) spark = 0.6f + 0.4f * noise.unit();
        spark *= 0.992f;
        float crackle = spark * crackleHp.process(noise.next());
        // The arc's buzz: a rough 110 Hz saw that flickers on and off.
        buzzPhase += 110.f / kSampleRate;
        if (buzzPhase >= 1.f) buzzPhase -= 1.f;
        if (i % 441 == 0) flicker = noise.unit() < 0.7f ? 1.f : 0.25f;
        float buzz = buzzLp.process(2.f * buzzPhase - 1.f) * flicker * attackDecay(t, 0.05f, 0.28f);
        s[i] = 0.9f * boom + 0.8f * crackle + 0.35f * buzz;
    }
    fadeOut(s, 0.04);
    return master(s);
}

}  // namespace lf::sound
