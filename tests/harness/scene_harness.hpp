// Drives one scene headless and deterministically for tests: an in-memory store, the
// recording audio device, fixed text metrics, a fixed date and a fixed seed. Steps frames
// or seconds at a fixed delta, presses buttons and reads labels by object path.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/offline_rewarded_video.hpp"
#include "platform/app/screen_fade.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/render/null_render_backend.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/store/save_notes.hpp"

namespace lf::test {

class SceneHarness {
public:
    explicit SceneHarness(std::uint64_t seed = 1, Vec2 window = {1920.f, 1080.f});
    ~SceneHarness();

    // Store values that the scene should find when it starts: set them before build().
    MemoryPrefStore store;
    SaveNotes saveNotes;  // lives as long as the harness: one game's worth of notices
    NullAudioDevice audio;
    InputState input;
    NullRenderBackend render;
    Log log{false};
    FixedDateOs os;
    // The app's advert provider: it outlives the scenes, as in the game.
    ads::OfflineRewardedVideo ads;
    // The loop's fade: moved by every step, it withholds taps while it covers the screen and
    // is told when a load replaces the scene, as the loops do.
    ScreenFade fade;

    // Builds the scene with builder inside one build batch (onCreate runs after it returns).
    Scene& build(const std::function<void(Scene&)>& builder);
    Scene& scene() { return *scene_; }

    // One frame: the interface takes this frame's input, the scene runs, input is cleared.
    // A scene load asked for during the frame replaces the scene through the loader given to
    // onLoadScene, if any (else the request is only recorded).
    void step(int frames = 1, float dt = 1.f / 60.f);
    // Frames of dt until at least `seconds` of unscaled time have passed.
    void stepSeconds(float seconds, float dt = 1.f / 60.f);

    bool press(std::string_view path);
    std::optional<std::string> label(std::string_view path);
    // A tap (down and up in one frame) at window pixels.
    void tap(Vec2 at, int pointer = 0);
    // Presses key for one frame and lets it go the next.
    void tapKey(Key k);
    // The object at path is there and active in the hierarchy.
    bool shown(std::string_view path);

    int lastSceneRequest() const { return lastRequest_; }
    void onLoadScene(std::function<void(Scene&, int)> rebuild) { rebuild_ = std::move(rebuild); }

    Services services();

private:
    std::unique_ptr<Scene> scene_;
    Vec2 window_;
    std::uint64_t seed_;
    int pendingRequest_ = -1;
    int lastRequest_ = -1;
    std::function<void(Scene&, int)> rebuild_;
};

}  // namespace lf::test
