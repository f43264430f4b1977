// The art made before the first scene asks for it: the window loop opens the window and
// its renderer (mostly waiting on the system) while another thread loads or makes the sound
// bank and the sprite atlas here; the first sound bank and the first drawn sprite bank take
// them instead of making their own.
#pragma once

#include <optional>

#include "art/atlas_cache.hpp"
#include "art/sound/sound_cache.hpp"

namespace lf {
class AssetCache;
}

namespace lf::art {

// Makes both (from the cache when it holds them) and keeps them for the takers below. Call
// it while nothing else of the game runs (before the first scene) and let the caller's join
// hand them over; a second call replaces what was not taken.
void preloadArt(AssetCache* cache);

struct Preloaded {
    double ms = 0.0;  // wall time it took on the preloading thread
};
struct PreloadedAtlas : Preloaded {
    MadeAtlas made;
};
struct PreloadedSounds : Preloaded {
    sound::MadeSounds made;
};

// What preloadArt left, once (later calls find nothing and make their own).
std::optional<PreloadedAtlas> takePreloadedAtlas();
std::optional<PreloadedSounds> takePreloadedSounds();

}  // namespace lf::art
