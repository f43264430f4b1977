// Every sound of the game by cue name: the recipe table, and loading all of it into an
// audio device in one call at start-up, so the game asks for clips by name.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/sound/sound_effects.hpp"
#include "platform/audio/audio_device.hpp"

namespace lf {

class AssetCache;
class Log;
class StartupTimeline;

struct SoundRecipe {
    std::string_view name;  // the audio manager's cue (the musics: DayMusic, NightMusic)
    sound::Pcm (*make)();
    bool music;  // played looping on the music voice
};

// The cues in the audio manager's order (its twelve, the bride's three and the refusal),
// then the day and night music.
std::span<const SoundRecipe> soundRecipes();
const SoundRecipe* findSoundRecipe(std::string_view name);

class SoundBank {
public:
    // Makes every recipe (taken from the cache when it holds them) and registers each as a
    // clip named after its cue; logs one line with the count, the time it took and whether
    // the cache served it, and adds that time to the timeline's current phase.
    static SoundBank load(AudioDevice& device, Log* log = nullptr, AssetCache* cache = nullptr,
                          StartupTimeline* timeline = nullptr);

    // The clip of a cue, or none for a name the table does not have.
    ClipId clip(std::string_view name) const;
    std::size_t size() const { return clips_.size(); }
    double generationMs() const { return generationMs_; }
    bool fromCache() const { return fromCache_; }

private:
    std::vector<std::pair<std::string, ClipId>> clips_;
    double generationMs_ = 0.0;
    bool fromCache_ = false;
};

}  // namespace lf
