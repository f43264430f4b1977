/*
 * Feeds each sample to six parallel combs, averages them, passes the average through three further
 * delay stages in series and adds it, scaled by wet, to the dry signal. The delay lines hold all
 * the state, and they live for one call.
 */
#include "art/sound/loop_reverb.hpp"

#include <array>
#include <cmath>

namespace lf::sound {

namespace {

class Comb {
public:
    Comb(std::size_t length, float feedback, float damp)
        : line_(length), feedback_(feedback), damp_(damp) {}
    float process(float x) {
        // The slot holds the sample written one full line ago; it is read before being
        // overwritten, so the delay equals the line's length.
        float y = line_[at_];
        low_ = y + (low_ - y) * damp_;
        line_[at_] = x + low_ * feedback_;
        at_ = at_ + 1 == line_.size() ? 0 : at_ + 1;
        return y;
    }

private:
    Samples line_;
    float feedback_, damp_, low_ = 0.f;
    std::size_t at_ = 0;
};

class Allpass {
public:
    explicit Allpass(std::size_t length) : line_(length) {}
    float process(float x) {
        float d = line_[at_];
        float y = d - 0.5f * x;
        line_[at_] = x + 0.5f * d;
        at_ = at_ + 1 == line_.size() ? 0 : at_ + 1;
        return y;
    }

private:
    Samples line_;
    std::size_t at_ = 0;
};

}  // namespace

void addLoopReverb(Samples& loop, float wet, float roomSeconds) {
    if (loop.empty()) return;
    // Freeverb's comb lengths (at 44.1 kHz); mutually prime, so echoes do not pile up.
    constexpr std::array<std::size_t, 6> kCombs{1557, 1617, 1491, 1422, 1277, 1356};
    constexpr std::array<std::size_t, 3> kAllpasses{556, 441, 341};
    std::vector<Comb> combs;
    for (std::size_t len : kCombs) {
        // Feedback for a 60 dB fall over roomSeconds.
        float fb = std::pow(10.f, -3.f * float(len) / (roomSeconds * kSampleRate));
        // A line lasting a tenth of roomSeconds loses 6 dB a trip, a factor of about 0.5; longer
        // lines get less feedback, so the combs fade together.
        combs.emplace_back(len, fb, 0.3f);
    }
    std::vector<Allpass> allpasses;
    for (std::size_t len : kAllpasses) allpasses.emplace_back(len);

    Samples dry = loop;
    // Nothing is reset between the passes: the second starts with the echoes the first left in the
    // lines.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < dry.size(); ++i) {
            float sum = 0.f;
            for (auto& c : combs) sum += c.process(dry[i]);
            float y = sum / float(combs.size());
            for (auto& a : allpasses) y = a.process(y);
            if (pass == 1) loop[i] = dry[i] + wet * y;
        }
    }
}

}  // namespace lf::sound
