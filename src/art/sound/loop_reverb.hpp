// A small room for the music (parallel damped combs into all-passes, after Schroeder and
// Freeverb), applied to a loop so that its tail rings on into the loop's own start.
#pragma once

#include "art/sound/synth.hpp"

namespace lf::sound {

// Adds the room's response to `loop`, treating it as endlessly repeated: the room is run
// over the loop once to fill it, then again for the output, so the end joins the start.
void addLoopReverb(Samples& loop, float wet, float roomSeconds);

}  // namespace lf::sound
