/*
 * Runs one scene at a time over services the harness owns. step() moves input, interface, scene,
 * fade and audio on in a fixed order, and carries out a requested scene change only after the
 * frame is over.
 */
#include "scene_harness.hpp"

#include <cmath>

#include "platform/scene/game_object.hpp"
#include "platform/ui/ui.hpp"

namespace lf::test {

SceneHarness::SceneHarness(std::uint64_t seed, Vec2 window)
    : render(window), window_(window), seed_(seed) {
    os.date = LocalDate{2026, 12, 23, 12, 0, 0};
}

SceneHarness::~SceneHarness() {
    // The scene holds pointers to the harness's members, so it goes while they still exist.
    scene_.reset();
}

Services SceneHarness::services() {
    Services s;
    s.store = &store;
    s.saveNotes = &saveNotes;
    s.audio = &audio;
    s.input = &input;
    s.render = &render;
    s.log = &log;
    s.os = &os;
    s.ads = &ads;
    s.adStandIn = &ads;
    s.seed = seed_;
    s.headless = true;
    // Only notes the number, since the scene asking is still running its frame; a later request in
    // that frame replaces it.
    s.loadScene = [this](int n) { pendingRequest_ = n; };
    s.fade = &fade;
    return s;
}

Scene& SceneHarness::build(const std::function<void(Scene&)>& builder) {
    // The old scene is destroyed before the new one is made, so the two never overlap.
    scene_.reset();
    scene_ = std::make_unique<Scene>(services());
    Scene& s = *scene_;
    s.build([&] { builder(s); });
    return s;
}

void SceneHarness::step(int frames, float dt) {
    for (int i = 0; i < frames && scene_; ++i) {
        if (fade.covering()) input.dropPlayerInput();
        ui::update(*scene_, input, window_);
        scene_->frame(dt);
        fade.advance(dt);
        audio.advance(double(dt));
        input.endFrame();
        // Negative means no request, so 0 is a usable scene number.
        if (pendingRequest_ >= 0) {
            lastRequest_ = pendingRequest_;
            pendingRequest_ = -1;
            if (rebuild_) {
                auto rebuild = rebuild_;
                int n = lastRequest_;
                build([&](Scene& fresh) { rebuild(fresh, n); });
            }
            // The fade is told even when no rebuild_ is set and the old scene stays.
            fade.sceneLoaded();
        }
    }
}

void SceneHarness::stepSeconds(float seconds, float dt) {
    // Part frames round up: 10.5 becomes 11. The small slack keeps a quotient of 10.0000005 at 10.
    int frames = int(std::ceil(double(seconds) / double(dt) - 1e-6));
    step(frames, dt);
}

bool SceneHarness::press(std::string_view path) {
    return scene_ && ui::pressButton(*scene_, path);
}

std::optional<std::string> SceneHarness::label(std::string_view path) {
    if (!scene_) return std::nullopt;
    return ui::labelText(*scene_, path);
}

void SceneHarness::tap(Vec2 at, int pointer) {
    input.pushPointer({PointerEvent::Kind::Down, pointer, at});
    input.pushPointer({PointerEvent::Kind::Up, pointer, at});
}

void SceneHarness::tapKey(Key k) {
    // Down for one frame and up for the next, so a tap costs two.
    input.setKey(k, true);
    step();
    input.setKey(k, false);
    step();
}

bool SceneHarness::shown(std::string_view path) {
    GameObject* o = scene_ ? ui::findObject(*scene_, path) : nullptr;
    return o && !o->isDestroyed() && o->activeInHierarchy();
}

}  // namespace lf::test
