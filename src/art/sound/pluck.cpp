#include "art/sound/pluck.hpp"

#include <algorithm>
#include <cmath>

namespace lf::sound {

Samples pluck(float hz, double seconds, const PluckTone& tone, std::uint32_t seed) {
    Samples out(sampleCount(seconds));
    if (out.empty() || hz <= 0.f) return out;

    // The loop is the delay line, a two-point average (half a sample) and an all-pass
    // that supplies the fraction, so the pitch is exact and not rounded to whole samples.
    float period = float(kSampleRate) / hz - 0.5f;
    int n = int(period);
    float frac = period - float(n);
    if (frac < 0.1f && n > 2) {
        --n;
        frac += 1.f;
    }
    float c = (1.f - frac) / (1.f + frac);
    float gain = std::pow(10.f, -3.f / (tone.ringSeconds * hz));

    Samples line(std::size_t(std::max(n, 2)));
    Noise noise(seed);
    float soft = 1.f - std::clamp(tone.brightness, 0.f, 1.f);
    float lp = 0.f;
    for (auto& v : line) {
        lp += (noise.next() - lp) * (1.f - 0.9f * soft);
        v = lp;
    }
    // Plucking at a point along the string cancels the partials that have a node there.
    int pick = std::clamp(int(tone.position * float(line.size())), 1, int(line.size()) - 1);
    Samples burst = line;
    for (std::size_t i = 0; i < line.size(); ++i)
        line[i] = burst[i] - burst[(i + line.size() - std::size_t(pick)) % line.size()];
    float mean = 0.f;
    for (float v : line) mean += v;
    mean /= float(line.size());
    for (auto& v : line) v -= mean;

    float prev = 0.f, apIn = 0.f, apOut = 0.f;
    std::size_t at = 0;
    for (auto& o : out) {
        float x = line[at];
        o = x;
        float avg = 0.5f * (x + prev);
        prev = x;
        float ap = c * avg + apIn - c * apOut;
        apIn = avg;
        apOut = ap;
        line[at] = gain * ap;
        at = at + 1 == line.size() ? 0 : at + 1;
    }
    fadeOut(out, std::min(0.02, seconds / 4));
    return out;
}

}  // namespace lf::sound
