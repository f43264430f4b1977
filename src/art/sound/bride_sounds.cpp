// The bride's three cues: the wail of her dash's wind-up, the rush of her ring of fire and
// the hollow shimmer of her teleport.
#include <cmath>

#include "art/sound/biquad.hpp"
#include "art/sound/mastering.hpp"
#include "art/sound/sound_effects.hpp"
#include "art/sound/synth.hpp"

namespace lf::sound {

Pcm brideWailSound() {
    // A thin voice gliding up a fourth and sagging back, with a wide slow vibrato and its
    // breath: the wind-up before she flies at the player.
    constexpr double kLength = 0.9;
    Samples s(sampleCount(kLength));
    Noise noise(77);
    Biquad breath;
    breath.setBandpass(1800.f, 2.f);
    float ph = 0.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        float glide = t < 0.45f ? t / 0.45f : 1.f - 0.6f * (t - 0.45f) / 0.45f;
        float hz = midiToHz(72.f + 5.f * glide) * (1.f + 0.012f * std::sin(kTwoPi * 6.f * t));
        ph += kTwoPi * hz / float(kSampleRate);
        float e = attackDecay(t, 0.12f, 0.5f);
        s[i] = e * (std::sin(ph) + 0.3f * std::sin(2.f * ph) + 0.12f * std::sin(3.f * ph));
        s[i] += 0.35f * e * breath.process(noise.next());
    }
    fadeOut(s, 0.08);
    return master(s);
}

Pcm brideFireSound() {
    // A rush of flame opening outward: low-passed noise swelling and falling, a soft thump
    // at its start and a few crackles.
    constexpr double kLength = 0.7;
    Samples s(sampleCount(kLength));
    Noise noise(19);
    Biquad lp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        if (i % 16 == 0) lp.setLowpass(500.f + 2600.f * attackDecay(t, 0.08f, 0.2f), 0.8f);
        s[i] = 0.9f * attackDecay(t, 0.05f, 0.22f) * lp.process(noise.next());
        s[i] += 0.6f * decay(t, 0.06f) * std::sin(kTwoPi * (70.f - 30.f * t) * t);
    }
    Noise pops(5);
    for (int k = 0; k < 9; ++k) {
        std::size_t at = sampleCount(0.05 + 0.06 * k + 0.02 * pops.unit());
        for (std::size_t j = 0; j < 200 && at + j < s.size(); ++j)
            s[at + j] += 0.5f * decay(timeOf(j), 0.0015f) * pops.next();
    }
    fadeOut(s, 0.05);
    return master(s);
}

Pcm brideFlickerSound() {
    // Two detuned glassy partials falling away, as if the air closed behind her.
    constexpr double kLength = 0.6;
    Samples s(sampleCount(kLength));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        float hz = midiToHz(88.f - 14.f * t / float(kLength));
        float e = attackDecay(t, 0.01f, 0.18f);
        s[i] = e * (std::sin(kTwoPi * hz * t) + 0.7f * std::sin(kTwoPi * hz * 1.414f * t));
    }
    fadeOut(s, 0.05);
    return master(s);
}

}  // namespace lf::sound
