#include "platform/app/scene_host.hpp"

#include <exception>
#include <string>

#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/ui/ui.hpp"

namespace lf {

namespace {

// Behind the camera's background: the ink-dark of an unlit night.
constexpr Color kClearColor{20, 18, 24, 255};

std::string describeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

SceneHost::SceneHost(Services services, SceneFactory factory, Log& log,
                     std::optional<std::uint64_t> seed)
    : services_(std::move(services)), factory_(std::move(factory)), log_(&log), seeds_(seed) {
    // The last request of a frame wins; it is carried out once the frame has ended.
    services_.loadScene = [this](int index) { pending_ = index; };
    services_.fade = &fade_;
}

SceneHost::~SceneHost() {
    scene_.reset();
}

bool SceneHost::load(int index) {
    pending_.reset();
    // The old scene goes first: its managers clear their instances before the new ones
    // register, and the two scenes' objects never live at once.
    scene_.reset();
    services_.seed = seeds_.next();
    try {
        if (factory_) scene_ = factory_(index, services_);
    } catch (...) {
        scene_.reset();
        log_->error("app: building scene " + std::to_string(index) +
                    " failed: " + describeCurrentException());
        return false;
    }
    if (!scene_) {
        log_->error("app: no scene " + std::to_string(index) + " to build");
        return false;
    }
    ++built_;
    fade_.sceneLoaded();
    return true;
}

SceneHost::FrameResult SceneHost::runFrame(float dt, RenderBackend& backend,
                                           SceneRenderer* renderer, const FrameHook& hook,
                                           long frameIndex) {
    if (!scene_) return FrameResult::Error;
    bool stop = false;
    try {
        Scene& s = *scene_;
        if (services_.input) {
            // Under the fade nothing is pressed: the player cannot see what a tap would hit.
            if (fade_.covering()) services_.input->dropPlayerInput();
            ui::update(s, *services_.input, backend.outputSize());
        }
        s.frame(dt);
        fade_.advance(dt);
        if (renderer) {
            backend.beginFrame(kClearColor);
            renderer->render(s, [this, &s](RenderBackend& b) {
                ui::drawAll(s, b);
                fade_.draw(b);
            });
            backend.endFrame();
        }
        if (services_.input) services_.input->endFrame();
        if (hook && !hook(s, services_, frameIndex)) stop = true;
    } catch (...) {
        log_->error("app: frame " + std::to_string(frameIndex) +
                    " failed: " + describeCurrentException());
        return FrameResult::Error;
    }
    if (services_.os && services_.os->quitRequested) stop = true;
    if (stop) return FrameResult::Stop;
    if (pending_ && !load(*pending_)) return FrameResult::Error;
    return FrameResult::Continue;
}

}  // namespace lf
