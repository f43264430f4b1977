// A plucked string by the Karplus-Strong method: a noise burst circulating in a tuned,
// slightly lossy delay line, which rings at its pitch and mellows as it decays.
#pragma once

#include <cstdint>

#include "art/sound/synth.hpp"

namespace lf::sound {

struct PluckTone {
    float brightness = 0.6f;  // 0 soft (a filtered burst) .. 1 bright (raw noise)
    float ringSeconds = 2.f;  // time for the fundamental to fall by 60 dB
    float position = 0.2f;    // pluck point along the string, 0..0.5 (hollows out partials)
};

// One note of `seconds` length (its end faded out), from a fixed noise seed.
Samples pluck(float hz, double seconds, const PluckTone& tone, std::uint32_t seed);

}  // namespace lf::sound
