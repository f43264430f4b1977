#include "art/art_preload.hpp"

#include <chrono>
#include <future>
#include <mutex>
#include <system_error>

#include "platform/os/threads.hpp"

namespace lf::art {

namespace {

// Process-wide, as the sprite banks are: the art outlives every scene. The lock keeps a
// taker on another thread than the maker safe even without the caller's join.
struct Slots {
    std::mutex lock;
    std::optional<PreloadedAtlas> atlas;
    std::optional<PreloadedSounds> sounds;
};

Slots& slots() {
    static Slots s;
    return s;
}

double msSince(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
        .count();
}

}  // namespace

void preloadArt(AssetCache* cache) {
    auto begin = std::chrono::steady_clock::now();
    // The two share nothing: the sounds on a thread of their own, the atlas on this one.
    auto makeSounds = [cache, begin] {
        PreloadedSounds p;
        p.made = sound::makeSoundBank(cache);
        p.ms = msSince(begin);
        return p;
    };
    std::future<PreloadedSounds> sounds;
    try {
        sounds = std::async(concurrentLaunch(), makeSounds);
    } catch (const std::system_error&) {
        sounds = std::async(std::launch::deferred, makeSounds);
    }
    PreloadedAtlas atlas;
    atlas.made = makeGameAtlas(cache);
    atlas.ms = msSince(begin);
    PreloadedSounds made = sounds.get();
    std::lock_guard hold(slots().lock);
    slots().atlas = std::move(atlas);
    slots().sounds = std::move(made);
}

std::optional<PreloadedAtlas> takePreloadedAtlas() {
    std::lock_guard hold(slots().lock);
    std::optional<PreloadedAtlas> out = std::move(slots().atlas);
    slots().atlas.reset();
    return out;
}

std::optional<PreloadedSounds> takePreloadedSounds() {
    std::lock_guard hold(slots().lock);
    std::optional<PreloadedSounds> out = std::move(slots().sounds);
    slots().sounds.reset();
    return out;
}

}  // namespace lf::art
