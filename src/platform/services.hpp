// What a scene reaches of the outside world. Window mode fills it with the SDL
// backends, headless runs and tests with the null ones; game code never touches SDL.
#pragma once

#include <cstdint>
#include <functional>

namespace lf {

class AudioDevice;    // platform/audio
class InputState;     // platform/input
class PrefStore;      // platform/store
class RenderBackend;  // platform/render
class SaveBackups;    // platform/store
class SaveNotes;      // platform/store
class Log;            // platform/os
class Os;             // platform/os
namespace ads {
class RewardedVideo;         // platform/ads
class OfflineRewardedVideo;  // platform/ads
}  // namespace ads
class ScreenFade;       // platform/app
class WindowControl;    // platform/app
class StartupTimeline;  // platform/os
class AssetCache;       // platform/os

struct Services {
    PrefStore* store = nullptr;
    SaveNotes* saveNotes = nullptr;  // null: bad values are logged at every read, no notices
    SaveBackups* backups = nullptr;  // null: no file behind the store, nothing to copy
    AudioDevice* audio = nullptr;
    InputState* input = nullptr;
    RenderBackend* render = nullptr;  // null when nothing is drawn
    Log* log = nullptr;
    Os* os = nullptr;
    // Rewarded adverts, owned by the app (they outlive every scene); null when none. A build
    // without a network's provider uses the offline one, which is also adStandIn: the scene
    // that shows its stand-in attaches a stage to it.
    ads::RewardedVideo* ads = nullptr;
    ads::OfflineRewardedVideo* adStandIn = nullptr;
    // Asks for scene n (a number the game's scene factory knows) to replace the current one
    // once the frame ends; empty in tests that run a single scene.
    std::function<void(int)> loadScene;
    // The cover the loop keeps across scene changes (see screen_fade.hpp); null in tests that
    // run a single scene, where loads through it happen at once.
    ScreenFade* fade = nullptr;
    // This scene's seed, given to its random source (SceneHost's LaunchSeeds chooses it).
    std::uint64_t seed = 1;
    bool headless = false;
    // Where start-up's time goes; null when nobody measures (tests).
    StartupTimeline* startup = nullptr;
    // Art kept between starts (the sound bank, the painted sprites); null: made afresh.
    AssetCache* assetCache = nullptr;
    // The desktop window (fullscreen); null with no window.
    WindowControl* window = nullptr;
};

}  // namespace lf
