// The two music loops of a run. Each is a whole number of beats long and was rendered as
// if endlessly repeated (ringing notes and the room wrap into the start), so it loops
// without a seam on a looping voice.
#pragma once

#include "art/sound/sound_effects.hpp"

namespace lf::sound {

// Day: a pentatonic melody on a plucked zither over bass and broken chords, 90 beats a
// minute, eight bars.
Pcm dayMusic();
// Night: slower (60 a minute) and an octave lower, a sparse minor-pentatonic line over a
// drone, wind and a distant drum.
Pcm nightMusic();

}  // namespace lf::sound
