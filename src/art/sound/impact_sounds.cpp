#include <array>
#include <cmath>

#include "art/sound/biquad.hpp"
#include "art/sound/mastering.hpp"
#include "art/sound/sound_effects.hpp"
#include "art/sound/synth.hpp"

namespace lf::sound {

Pcm menuClickSound() {
    constexpr double kLength = 0.04;
    Samples s(sampleCount(kLength));
    Noise noise(61);
    Biquad hp = Biquad::highpass(3000.f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        // A half-millisecond onset keeps the tick crisp without a hard edge.
        float on = std::min(t / 0.0005f, 1.f);
        s[i] = on * (decay(t, 0.005f) * std::sin(kTwoPi * 2200.f * t) +
                     0.5f * decay(t, 0.0018f) * hp.process(noise.next()));
    }
    fadeOut(s, 0.005);
    return master(s);
}

Pcm refusalSound() {
    // Two soft taps on a hollow block, the second a fourth lower: lower and duller than the
    // menu's tick, so a press that changes nothing is told apart from one that does.
    constexpr double kLength = 0.24;
    constexpr double kSecond = 0.085;
    struct Mode {
        float ratio, amp, tau;
    };
    constexpr std::array<Mode, 3> kModes{
        {{1.f, 1.f, 0.045f}, {2.76f, 0.3f, 0.014f}, {0.5f, 0.35f, 0.06f}}};
    Samples s(sampleCount(kLength));
    Noise noise(67);
    auto tap = [&](std::size_t start, float hz, float gain) {
        Biquad body = Biquad::bandpass(hz * 1.5f, 1.2f);
        for (std::size_t i = start; i < s.size(); ++i) {
            float t = timeOf(i - start);
            float on = std::min(t / 0.0015f, 1.f);
            float v = 0.f;
            for (auto& m : kModes)
                v += m.amp * decay(t, m.tau) * std::sin(kTwoPi * hz * m.ratio * t);
            s[i] += gain * on * (v + 0.25f * decay(t, 0.004f) * body.process(noise.next()));
        }
    };
    tap(0, midiToHz(67.f), 1.f);                      // G4
    tap(sampleCount(kSecond), midiToHz(62.f), 0.9f);  // D4
    Biquad muffle = Biquad::lowpass(1800.f);
    for (float& v : s) v = muffle.process(v);
    fadeOut(s, 0.03);
    // Quieter than the other cues: a refusal should not startle.
    return master(s, -8.f);
}

Pcm playerHurtSound() {
    constexpr double kLength = 0.35;
    Samples s(sampleCount(kLength));
    Noise noise(71);
    Biquad thump = Biquad::lowpass(220.f);
    Biquad tone = Biquad::lowpass(420.f);
    float phase = 0.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        // The phase is summed step by step because the frequency moves, sinking towards 48 Hz;
        // multiplying a changing frequency by t would bend the pitch wrongly.
        phase += kTwoPi * (48.f + 95.f * decay(t, 0.045f)) / kSampleRate;
        float body = attackDecay(t, 0.003f, 0.085f) * std::sin(phase);
        float hit = attackDecay(t, 0.001f, 0.025f) * thump.process(noise.next());
        s[i] = tone.process(body + 1.8f * hit);
    }
    fadeOut(s, 0.02);
    return master(s);
}

Pcm enemyHitSound() {
    constexpr double kLength = 0.12;
    Samples s(sampleCount(kLength));
    // A block of wood: a few stiff modes that die within tens of milliseconds.
    struct Mode {
        float hz, amp, tau;
    };
    // The higher the mode, the shorter its tau, 26 ms at 610 Hz but 9 ms at 2470 Hz, so the knock
    // darkens as it dies.
    constexpr std::array<Mode, 3> kModes{
        {{610.f, 1.f, 0.026f}, {1390.f, 0.5f, 0.016f}, {2470.f, 0.25f, 0.009f}}};
    Noise noise(81);
    Biquad bp = Biquad::bandpass(2000.f, 1.f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        float on = std::min(t / 0.0008f, 1.f);
        float v = 0.f;
        for (auto& m : kModes) v += m.amp * decay(t, m.tau) * std::sin(kTwoPi * m.hz * t);
        s[i] = on * (v + 0.4f * decay(t, 0.003f) * bp.process(noise.next()));
    }
    fadeOut(s, 0.01);
    return master(s);
}

Pcm thunderCrackSound() {
    constexpr double kLength = 1.7;
    Samples s(sampleCount(kLength));
    Noise noise(91);
    Biquad crackHp = Biquad::highpass(180.f);
    Biquad rumble;
    Biquad dcBlock = Biquad::highpass(30.f);
    float brown = 0.f;
    float roll = 1.f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = timeOf(i);
        float w = noise.next();
        // The crack: broadband, almost instant, with a few late snaps.
        float crack = attackDecay(t, 0.0006f, 0.018f);
        // A snap lifts the envelope for one sample, since crack is computed afresh each time; the
        // cap below holds, say, 0.7 + 0.6 to 1.
        if (t < 0.25f && noise.unit() < 0.0015f) crack += 0.6f;
        float c = crackHp.process(w) * std::min(crack, 1.f);
        // The rumble: brown noise under a closing low-pass, swelling in slow rolls.
        brown = 0.985f * brown + 0.15f * w;
        // Sample 0 passes this test, so the filter has its coefficients before its first use.
        if (i % 16 == 0) rumble.setLowpass(120.f + 780.f * decay(t, 0.35f), 0.9f);
        if (i % 2205 == 0) roll = 0.6f + 0.4f * noise.unit();
        float r = rumble.process(brown) * attackDecay(t, 0.03f, 0.5f) * roll;
        s[i] = dcBlock.process(c + 1.6f * r);
    }
    fadeOut(s, 0.08);
    return master(s);
}

}  // namespace lf::sound
