// The two ways the game runs: in a window (SDL video, audio, input) and headless (null
// renderer and audio, fixed frame delta, no display needed). Both own the services a scene
// reaches, build scenes through the game's factory and replace them when a scene asks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/window_control.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/save_values_check.hpp"
#include "platform/store/store_report.hpp"

namespace lf {

class AssetCache;

struct AppConfig {
    std::string savePath;        // empty: the player's save (window) / in-memory store (headless)
    std::optional<long> frames;  // stop after N frames
    float dt = 1.f / 60.f;       // headless fixed frame delta
    std::string screenshotPath;  // window: write this PNG after the last frame, then quit
    int firstScene = 0;          // handed to the factory as it stands
    // Every scene's seed (LaunchSeeds); none: each scene draws its own from the launch's
    // entropy. Tests and benches keep the fixed 1 unless they choose.
    std::optional<std::uint64_t> seed = 1;
    // Called once the services exist and before the first scene: the game keeps there what
    // lives as long as the app (its advert provider and the reward's owner) and may put its
    // own store in front of the one given. What it returns is released after the last
    // scene has gone, before the services do.
    std::function<std::shared_ptr<void>(Services&)> appSetup;
    // Keys held at these values for this run only: read and written in memory, never saved.
    std::vector<std::pair<std::string, std::int32_t>> pinnedInts;
    // The player's line for what the store reports about the save file (the game provides
    // it); the lines reach the scenes through Services::saveNotes and headless runs print
    // them. Empty: reports are only logged.
    std::function<std::string(const StoreReport&)> describeStoreReport;
    // The game's check of a save file's values (the wallet), handed to the store that opens
    // it: see SqlitePrefStore.
    SaveValuesCheck saveValuesCheck;
    // Print where start-up's time went, at the first frame and when the game marks the start
    // bar full (StartupTimeline, reached as Services::startup).
    bool startupReport = false;
    // The folder that keeps made art between starts (AssetCache, Services::assetCache):
    // none given, the player's cache folder (defaultCacheDir); empty, none at all.
    std::optional<std::string> cacheDir;
    // Window runs: started on a thread of its own before the window opens, with an asset
    // cache of its own over the same folder, and awaited before the first scene is built
    // (WarmUp): the game loads or makes its art there while the system opens the window.
    std::function<void(AssetCache*)> warmUp;
    // Window runs: the window's size (window.width and height; window.fullscreen is not read)
    // and fullscreen as asked on the command line (each 0 / unset: as remembered), and where
    // the player's own choice is remembered between starts (read before the window opens;
    // written as the player resizes the window or switches fullscreen; never by a screenshot
    // run). Without them the window opens at 1280x720.
    WindowPlacement window;
    std::optional<bool> fullscreen;
    std::function<WindowPlacement(PrefStore&)> loadWindow;
    std::function<void(PrefStore&, const WindowPlacement&)> saveWindow;
    // Paints the window's icon into the vector: size x size pixels, each 0xRRGGBBAA, row by
    // row (none: the system's own).
    std::function<void(int size, std::vector<std::uint32_t>& rgba)> paintIcon;
};

// Builds scene n with the services; the game side provides it and says what the numbers
// mean (src/content/scenes.hpp). Returning null
// is an internal error that ends the run.
using SceneFactory = std::function<std::unique_ptr<Scene>(int index, Services& services)>;

// Called after every frame, once the frame is drawn and its input cleared (so what the hook
// feeds into the InputState belongs to the next frame). Returning false ends the loop (the
// autopilot and --summary use it). frameIndex counts from 0 over the whole run.
using FrameHook = std::function<bool(Scene& scene, Services& services, long frameIndex)>;

// Exit status: 0 when the run ended normally (frames done, the hook stopped, the player
// quit); 1 on an internal error (no window, a factory returning null, an exception escaping
// a frame, a screenshot or saved data that could not be written), logged to stderr; for a
// headless run stopped by SIGINT or SIGTERM, 128 + the signal (after flushing the store).
int runWindow(const AppConfig& config, const SceneFactory& factory, const FrameHook& hook = {});
int runHeadless(const AppConfig& config, const SceneFactory& factory, const FrameHook& hook = {});

}  // namespace lf
