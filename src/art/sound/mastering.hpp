// The last step of every recipe: scale to a common peak with a soft knee, so loud
// transients are rounded off instead of clipped, and convert to 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

#include "art/sound/synth.hpp"

namespace lf::sound {

inline constexpr float kPeakDb = -3.f;

// Normalises to a peak of `peakDb` dBFS. Only the top of the range is bent (a tanh knee),
// and it is a pointwise curve, so a seamless loop stays seamless.
std::vector<std::int16_t> master(const Samples& s, float peakDb = kPeakDb);

}  // namespace lf::sound
