// The window loop: SDL video, the SDL_mixer audio device (silent when no sound device
// opens), keyboard, gamepads, mouse, touch and IME text, a frame clock paced to the scene's
// target frame rate, and the saved data flushed whenever the game may be about to vanish.
// The window opens at the size and fullscreen asked for or remembered, carries the game's
// icon, and switches fullscreen on F11 and Alt+Return. The loop is a coroutine (LoopTask): a
// desktop runs it straight through, a browser page resumes it once a frame.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/app_loop.hpp"
#include "platform/app/frame_pacer.hpp"
#include "platform/app/loop_task.hpp"
#include "platform/app/renderer_choice.hpp"
#include "platform/app/scene_host.hpp"
#include "platform/app/sdl_event_input.hpp"
#include "platform/app/store_relay.hpp"
#include "platform/app/warm_up.hpp"
#include "platform/app/window_control.hpp"
#include "platform/audio/mixer_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/asset_cache.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/os/startup_timeline.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/store/pinned_pref_store.hpp"
#include "platform/store/save_notes.hpp"
#include "platform/store/save_path.hpp"
#include "platform/store/save_sync.hpp"
#include "platform/store/sqlite_pref_store.hpp"

namespace lf {

namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr long kDefaultScreenshotFrames = 2;

// SDL video for the whole run; SDL_Quit at the end.
struct SdlSession {
    bool ok = false;
    explicit SdlSession(Log& log) {
        // Compositions longer than SDL_TEXTEDITING's 32 bytes arrive whole.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        // Fingers arrive as fingers; a made-up mouse would press everything twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            log.error(std::string("app: cannot open a window: ") + SDL_GetError() +
                      " (lingfu --headless runs without one)");
            return;
        }
        // With no display SDL falls back on drivers that show nothing; a player would get an
        // invisible game. They serve only when asked for by name (SDL_VIDEODRIVER).
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
            !(asked && SDL_strcasecmp(asked, driver) == 0)) {
            log.error(
                "app: no display to open the window on (is DISPLAY set?); play in a virtual "
                "display (xvfb-run -a lingfu) or without a window (lingfu --headless)");
            SDL_Quit();
            return;
        }
        ok = true;
        // Audio is opened by the audio device, which carries on silently when it fails;
        // asked for here, a missing sound device would stop the whole game.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            log.info(std::string("app: no gamepad support: ") + SDL_GetError());
    }
    ~SdlSession() {
        if (ok) SDL_Quit();
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The SDL window as the game may change it, and what of it is remembered: the windowed size
// (not the screen's, while it fills the screen) and the fullscreen choice.
class SdlWindowControl : public WindowControl {
public:
    SdlWindowControl(SDL_Window* w, WindowPlacement p) : window_(w), placement_(p) {}
    bool fullscreen() const override {
        return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    }
    void setFullscreen(bool on) override {
        if (on == fullscreen()) return;
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        placement_.fullscreen = fullscreen();
        changedAt_ = switchedAt_ = SDL_GetTicks64();
        pending_ = true;
    }
    // The window was resized by the player (or the window manager). While it fills the
    // screen, and for a moment after either switch (the window manager's sizes of the
    // switch may arrive late), the windowed size stays as it was.
    void resized() {
        if (fullscreen() || SDL_GetTicks64() - switchedAt_ < 1000) return;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (w == placement_.width && h == placement_.height) return;
        placement_.width = w;
        placement_.height = h;
        changedAt_ = SDL_GetTicks64();
        pending_ = true;
    }
    // What changed is written once the window has been still for a moment (a drag at the
    // window's edge sends many sizes), or at once (the loop ends, the app goes away).
    void save(const AppConfig& config, PrefStore& store, bool now) {
        if (!pending_ || !config.saveWindow) return;
        if (!now && SDL_GetTicks64() - changedAt_ < 500) return;
        pending_ = false;
        config.saveWindow(store, placement_);
    }

private:
    SDL_Window* window_;
    WindowPlacement placement_;
    std::uint64_t changedAt_ = 0;
    std::uint64_t switchedAt_ = 0;
    bool pending_ = false;
};

// Where the window opens: the command line's size and fullscreen, else the remembered ones
// (kept inside the screen: a screen may have shrunk since), else 1280x720. A screenshot
// opens exactly as asked, whatever the player's choice.
WindowPlacement openingPlacement(const AppConfig& config, PrefStore& store, bool screenshot) {
    WindowPlacement p;
    if (!screenshot && config.loadWindow) {
        p = config.loadWindow(store);
        SDL_Rect usable;
        if (p.width > 0 && p.height > 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
            usable.w > 0 && usable.h > 0) {
            p.width = std::min(p.width, usable.w);
            p.height = std::min(p.height, usable.h);
        }
    }
    if (config.window.width > 0 && config.window.height > 0) {
        p.width = config.window.width;
        p.height = config.window.height;
    }
    if (p.width <= 0 || p.height <= 0) {
        p.width = kDefaultWidth;
        p.height = kDefaultHeight;
    }
    if (config.fullscreen) p.fullscreen = *config.fullscreen;
    if (screenshot && !config.fullscreen) p.fullscreen = false;
    return p;
}

void setIcon(SDL_Window* window, const AppConfig& config) {
    if (!config.paintIcon) return;
    constexpr int kIconSize = 64;
    std::vector<std::uint32_t> rgba;
    config.paintIcon(kIconSize, rgba);
    if (rgba.size() != std::size_t(kIconSize * kIconSize)) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kIconSize, kIconSize, 32,
                                                           kIconSize * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void flushStore(PrefStore& store, Log& log) {
    if (!store.flush()) log.error("app: the saved data could not all be written; retrying later");
    saveCommitted();  // and the backups beside it, where the folder lives in memory
}

// The run between opening the store and flushing it for the last time.
// `front` is what the scenes read and write (the save itself, or the pins in front of it).
LoopTask runInWindow(const AppConfig& config, const SceneFactory& factory, const FrameHook& hook,
                     SqlitePrefStore& store, PrefStore& front, Log& log, StartupTimeline& startup,
                     AssetCache& cache, WarmUp& warmUp) {
    SaveNotes notes;
    relayStoreReports(&store, notes, config);
    int status = 0;
    {
        const bool screenshot = !config.screenshotPath.empty();
        const WindowPlacement placement = openingPlacement(config, front, screenshot);
        std::unique_ptr<SDL_Window, WindowDeleter> window(
            SDL_CreateWindow("灵符", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             placement.width, placement.height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                 (placement.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
        if (!window) {
            log.error(std::string("app: cannot create the window: ") + SDL_GetError());
            co_return 1;
        }
        setIcon(window.get(), config);
        SdlWindowControl windowControl(window.get(), placement);
        startup.phase("window");
        std::unique_ptr<SDL_Renderer, RendererDeleter> sdlRenderer(
            createWindowRenderer(window.get(), log));
        if (!sdlRenderer) co_return 1;
        startup.phase("renderer");

        std::optional<long> frames = config.frames;
        if (screenshot) frames = std::max(1L, frames.value_or(kDefaultScreenshotFrames));

        SdlRenderBackend backend(sdlRenderer.get(), &log);
        backend.setCaptureFrames(screenshot);
        MixerAudioDevice audio(&log);
        InputState input;
        Os os;
        SdlEventInput events(input, window.get(), sdlRenderer.get());
        startup.phase("audio device");

        Services services;
        services.store = &front;
        services.saveNotes = &notes;
        BackupAtFrameEnd backups(store);
        services.backups = &backups;
        services.audio = &audio;
        services.input = &input;
        services.render = &backend;
        services.log = &log;
        services.os = &os;
        services.startup = &startup;
        services.assetCache = &cache;
        services.window = &windowControl;
        // Declared before the host: the app's own state outlives every scene.
        std::shared_ptr<void> app = config.appSetup ? config.appSetup(services) : nullptr;
        startup.phase("app state");

        SceneRenderer renderer(backend);
        SceneHost host(services, factory, log, config.seed);
        warmUp.await(log);
        startup.phase("waiting for art");
        if (!host.load(config.firstScene)) co_return 1;
        startup.phase("scene built");

        FramePacer pacer;
        bool quit = false;
        bool background = false;
        bool pausedAudio = false;  // we paused it for the background, not the game
        long framesRun = 0;

        // One frame at a standstill for what the system did, heard by the game (a run pauses
        // and keeps itself) before the loop stops drawing or ends; nothing is drawn.
        auto settle = [&](AppEvent what) {
            input.noteAppEvent(what);
            if (host.runFrame(0.f, backend, nullptr, FrameHook{}, framesRun) ==
                SceneHost::FrameResult::Error)
                status = 1;
            relayStoreReports(&store, notes, config);
        };
        // Everything written is already committed as it is written; flushing here retries what
        // could not be written and tidies the file before the system may end the process.
        // (Done from the queue, not an event watch: the store is not for other threads.)
        // The game hears the background at once: the next poll may not return until the
        // system brings the app back.
        // The player's window is remembered as they leave it; a screenshot's never is.
        auto keepWindow = [&](bool now) {
            if (!screenshot) windowControl.save(config, front, now);
        };
        auto enterBackground = [&] {
            if (background) return;
            settle(AppEvent::Background);
            keepWindow(true);
            flushStore(store, log);
            events.releaseAll();
            background = true;
            if (!audio.paused()) {
                audio.pauseAll();
                pausedAudio = true;
            }
        };
        auto enterForeground = [&] {
            background = false;
            if (pausedAudio) audio.resumeAll();
            pausedAudio = false;
            pacer.restart();
        };
        // A browser's hidden page is a phone's app in the background: the run pauses and
        // keeps itself, the save is written, the sound stops.
        PageVisibility page([&](bool hidden) { hidden ? enterBackground() : enterForeground(); });
        auto onEvent = [&](const SDL_Event& e) {
            switch (e.type) {
                case SDL_QUIT:
                    if (!quit) settle(AppEvent::Closing);
                    quit = true;
                    break;
                case SDL_APP_TERMINATING:
                    if (!quit) settle(AppEvent::Closing);
                    flushStore(store, log);
                    quit = true;
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                case SDL_APP_DIDENTERBACKGROUND:
                    enterBackground();
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    enterForeground();
                    break;
                case SDL_KEYDOWN:
                    // The game never hears the toggle: handle() passes it over.
                    if (SdlEventInput::isFullscreenToggle(e) && !e.key.repeat)
                        windowControl.setFullscreen(!windowControl.fullscreen());
                    events.handle(e);
                    break;
                case SDL_WINDOWEVENT:
                    // The window keeps running on a desktop: the next frame hears these.
                    if (e.window.event == SDL_WINDOWEVENT_RESIZED) {
                        windowControl.resized();
                    } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        keepWindow(true);
                        flushStore(store, log);
                        events.releaseAll();
                        input.noteAppEvent(AppEvent::FocusLost);
                    } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                               e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                        flushStore(store, log);
                        events.releaseAll();
                        input.noteAppEvent(AppEvent::Background);
                    }
                    break;
                default:
                    events.handle(e);
                    break;
            }
        };

        while (!quit && (!frames || framesRun < *frames)) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) onEvent(e);
            if (quit) break;
            if (background) {
                // Nothing is drawn while the system has the game in the background.
                if (kFrameCallback)
                    co_await frameEnd();
                else if (SDL_WaitEventTimeout(&e, 250))
                    onEvent(e);
                continue;
            }
            Scene& scene = *host.scene();
            float dt = std::min(pacer.tick(), scene.time().maximumDeltaTime);
            std::uint64_t built = host.scenesBuilt();
            auto result = host.runFrame(dt, backend, &renderer, hook, framesRun);
            if (++framesRun == 1) {
                startup.part("fonts", backend.fontOpenMs());
                startup.part("text", backend.textRenderMs());
                startup.phase("first frame");
                startup.moment("first frame");
            }
            backups.frameEnded();
            keepWindow(false);
            relayStoreReports(&store, notes, config);
            if (result == SceneHost::FrameResult::Error) status = 1;
            if (result != SceneHost::FrameResult::Continue) break;
            events.syncTextInput();
            if (host.scenesBuilt() != built) {
                pacer.restart();  // the new scene's first frame is not charged with its build
            } else if (!screenshot && !kFrameCallback) {
                pacer.waitForNext(host.scene()->time().targetFrameRate);
            }
            co_await frameEnd();  // a browser paces the frames itself
        }

        keepWindow(true);
        if (screenshot && framesRun > 0 && !backend.saveScreenshot(config.screenshotPath))
            status = 1;
        if (screenshot && framesRun == 0) {
            log.error("app: no frame was drawn, so no screenshot was written");
            status = 1;
        }
    }  // the scene goes first, then the devices and the window it used
    co_return status;
}

// What lives from the start to the end: a coroutine too, holding its own copies of what it
// was given, since in a browser it outlives the call that started it.
LoopTask runSession(AppConfig config, SceneFactory factory, FrameHook hook) {
    Log log;
    StartupTimeline startup(config.startupReport ? &log : nullptr);
    AssetCache cache(config.cacheDir.value_or(defaultCacheDir()), &log);
    WarmUp warmUp(config.warmUp, cache.dir());
    SdlSession sdl(log);
    if (!sdl.ok) co_return 1;
    startup.phase("video");
    SqlitePrefStore store(config.savePath.empty() ? defaultSavePath() : config.savePath, log,
                          SyncMode::Full, config.saveValuesCheck);
    if (store.inUse())
        log.error("app: " + store.path() +
                  " is in use by another lingfu; playing without writing to it");
    startup.phase("store");
    PinnedPrefStore pinned(store, &log);
    for (const auto& [key, value] : config.pinnedInts) pinned.pinInt(key, value);
    int status =
        co_await runInWindow(config, factory, hook, store,
                             config.pinnedInts.empty() ? static_cast<PrefStore&>(store) : pinned,
                             log, startup, cache, warmUp);
    if (!store.flush()) {
        log.error("app: the saved data could not all be written");
        if (status == 0) status = 1;
    }
    co_return status;
}

}  // namespace

int runWindow(const AppConfig& config, const SceneFactory& factory, const FrameHook& hook) {
    return runLoopTask(runSession(config, factory, hook));
}

}  // namespace lf
