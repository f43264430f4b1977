// What the window and headless loops share: the current scene, built through the game's
// factory, replaced once a frame has ended when the scene asked for another, and the order
// of one frame (interface, scene, drawing, input cleared, hook).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/app/app_loop.hpp"
#include "platform/app/screen_fade.hpp"
#include "platform/os/launch_seeds.hpp"

namespace lf {

class Log;
class RenderBackend;
class SceneRenderer;

class SceneHost {
public:
    // services.loadScene is set here (to this host); the other fields must outlive the host.
    // Every scene built is seeded (Services::seed) by LaunchSeeds over seed: with one, each
    // scene's seed is that one; without, each draws its own.
    SceneHost(Services services, SceneFactory factory, Log& log, std::optional<std::uint64_t> seed);
    ~SceneHost();
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    // Destroys the current scene first (its unload hooks run), then builds scene index.
    // False, logged, when the factory returns null or throws; there is no scene then.
    bool load(int index);
    bool hasPendingLoad() const { return pending_.has_value(); }

    enum class FrameResult { Continue, Stop, Error };
    // One frame: ui::update (the input dropped instead while the fade covers the screen),
    // Scene::frame(dt), the fade moved by dt, drawing (beginFrame, scene, interface,
    // endFrame; skipped without a renderer, as headless runs do: nothing would see it),
    // InputState::endFrame, the hook; then, unless the run stops, the scene load asked for
    // during the frame. An exception escaping any of it is logged as an Error.
    FrameResult runFrame(float dt, RenderBackend& backend, SceneRenderer* renderer,
                         const FrameHook& hook, long frameIndex);

    Scene* scene() { return scene_.get(); }
    // How many scenes have been built so far (a change shows that a load happened).
    std::uint64_t scenesBuilt() const { return built_; }
    Services& services() { return services_; }
    ScreenFade& fade() { return fade_; }

private:
    ScreenFade fade_;
    Services services_;
    SceneFactory factory_;
    Log* log_;
    LaunchSeeds seeds_;
    std::unique_ptr<Scene> scene_;
    std::optional<int> pending_;
    std::uint64_t built_ = 0;
};

}  // namespace lf
