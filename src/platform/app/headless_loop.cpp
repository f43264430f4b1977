// The headless loop: null renderer and audio, a fixed frame delta, no SDL at all, so it runs
// on a machine with no display and no sound device (tests, the autopilot, benchmarks).
#include <csignal>
#include <memory>
#include <optional>

#include "platform/app/app_loop.hpp"
#include "platform/app/scene_host.hpp"
#include "platform/app/store_relay.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/asset_cache.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/os/startup_timeline.hpp"
#include "platform/render/null_render_backend.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/store/pinned_pref_store.hpp"
#include "platform/store/save_notes.hpp"
#include "platform/store/sqlite_pref_store.hpp"

namespace lf {

namespace {

// Headless runs never open a browser: the address is only recorded.
class HeadlessOs : public Os {
public:
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
};

volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void onStopSignal(int sig) {
    gStopSignal = sig;
}

// An interrupted run (Ctrl-C, a killed soak test) still ends its frame, runs one more at a
// standstill that hears AppEvent::Closing, flushes the store and reports how it ended, as a
// shell expects: 128 + the signal.
class StopSignals {
public:
    StopSignals() {
        gStopSignal = 0;
        oldInt_ = std::signal(SIGINT, onStopSignal);
        oldTerm_ = std::signal(SIGTERM, onStopSignal);
    }
    ~StopSignals() {
        std::signal(SIGINT, oldInt_);
        std::signal(SIGTERM, oldTerm_);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    int caught() const { return gStopSignal; }

private:
    void (*oldInt_)(int);
    void (*oldTerm_)(int);
};

}  // namespace

int runHeadless(const AppConfig& config, const SceneFactory& factory, const FrameHook& hook) {
    Log log;
    StartupTimeline startup(config.startupReport ? &log : nullptr);
    std::unique_ptr<PrefStore> store;
    SqlitePrefStore* file = nullptr;
    if (config.savePath.empty()) {
        store = std::make_unique<MemoryPrefStore>(&log);
    } else {
        auto sqlite = std::make_unique<SqlitePrefStore>(config.savePath, log, SyncMode::Full,
                                                        config.saveValuesCheck);
        // A tool's run on a save another game is playing would measure and report a game
        // whose progress is thrown away: it does not start.
        if (sqlite->inUse()) {
            log.error("app: " + config.savePath +
                      " is in use by another lingfu; not starting (one game at a time on a save)");
            return 1;
        }
        file = sqlite.get();
        store = std::move(sqlite);
    }
    // With no screen to show them on, the player's lines are printed.
    SaveNotes notes;
    notes.onPost = [&log](const std::string& line) { log.info(line); };
    relayStoreReports(file, notes, config);
    startup.phase("store");
    AssetCache cache(config.cacheDir.value_or(defaultCacheDir()), &log);
    NullAudioDevice audio;
    NullRenderBackend backend;
    InputState input;
    HeadlessOs os;
    StopSignals signals;

    PinnedPrefStore pinned(*store, &log);
    for (const auto& [key, value] : config.pinnedInts) pinned.pinInt(key, value);

    std::optional<BackupAtFrameEnd> backups;
    if (file) backups.emplace(*file);

    Services services;
    services.store = config.pinnedInts.empty() ? store.get() : &pinned;
    services.saveNotes = &notes;
    services.backups = backups ? &*backups : nullptr;
    services.audio = &audio;
    services.input = &input;
    services.render = &backend;
    services.log = &log;
    services.os = &os;
    services.headless = true;
    services.startup = &startup;
    services.assetCache = &cache;
    std::shared_ptr<void> app = config.appSetup ? config.appSetup(services) : nullptr;
    startup.phase("app state");

    int status = 0;
    {
        // Nothing looks at a headless frame, so none is drawn: drawing the world and the
        // interface into the null backend cost three times the simulation itself.
        SceneHost host(services, factory, log, config.seed);
        if (!host.load(config.firstScene)) {
            status = 1;
        } else {
            startup.phase("scene built");
            for (long i = 0; !config.frames || i < *config.frames; ++i) {
                auto r = host.runFrame(config.dt, backend, nullptr, hook, i);
                if (i == 0) {
                    startup.phase("first frame");
                    startup.moment("first frame");
                }
                audio.advance(config.dt);
                if (backups) backups->frameEnded();
                relayStoreReports(file, notes, config);
                if (r == SceneHost::FrameResult::Error) status = 1;
                if (r != SceneHost::FrameResult::Continue) break;
                if (signals.caught()) {
                    // As a window being closed: the game hears it in one last frame.
                    input.noteAppEvent(AppEvent::Closing);
                    host.runFrame(0.f, backend, nullptr, FrameHook{}, i + 1);
                    relayStoreReports(file, notes, config);
                    status = 128 + signals.caught();
                    break;
                }
            }
        }
    }  // the scene goes before the services it uses
    app.reset();
    if (!store->flush()) {
        log.error("app: the saved data could not all be written");
        if (status == 0) status = 1;
    }
    relayStoreReports(file, notes, config);
    return status;
}

}  // namespace lf
