// The game's scenes hosted off screen for the look tests: an in-memory store with its save
// notes, the null sound device holding every clip, a fixed date, a canvas of the given width
// and 1080 high; running frames, drawing a frame to a PNG and where an interface element sits.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "content/scenes.hpp"
#include "look_shot.hpp"
#include "platform/app/scene_host.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/store/save_notes.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"

namespace lf::test {

struct LookHost {
    Log log{false};
    MemoryPrefStore store;
    SaveNotes notes;
    NullAudioDevice audio;
    InputState input;
    FixedDateOs os;
    std::unique_ptr<OffscreenBackend> canvas;
    SdlRenderBackend* backend = nullptr;
    std::unique_ptr<SceneHost> host;
    int width = 0;

    // False when SDL could not make the canvas (SDL_GetError says why).
    bool open(int w, std::uint64_t seed = 1) {
        width = w;
        canvas = std::make_unique<OffscreenBackend>(log, width, 1080);
        backend = canvas->backend();
        if (!backend) return false;
        for (const SoundRecipe& r : soundRecipes())
            audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
        Services sv;
        sv.store = &store;
        sv.saveNotes = &notes;
        sv.audio = &audio;
        sv.input = &input;
        sv.render = backend;
        sv.log = &log;
        sv.os = &os;
        sv.seed = seed;
        host = std::make_unique<SceneHost>(sv, makeSceneFactory(), log, seed);
        return true;
    }
    void close() {
        host.reset();
        backend = nullptr;
        canvas.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Scene& scene() { return *host->scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host->runFrame(1.f / 60.f, *backend, nullptr, {}, i);
    }
    // The frame drawn, written as NAME_WIDTH.png and read back.
    Shot draw(const std::string& name) {
        backend->beginFrame({0, 0, 0, 255});
        SceneRenderer r(*backend);
        r.render(scene(), [this](RenderBackend& b) { ui::drawAll(scene(), b); });
        backend->endFrame();
        Shot s;
        std::string png = outPath(name + "_" + std::to_string(width) + ".png");
        EXPECT_TRUE(backend->saveScreenshot(png));
        EXPECT_TRUE(loadPngRgba(png, s.w, s.h, s.px));
        return s;
    }
    // Pixels of the panel at path that change with what lies under it (0: opaque), drawn
    // to this process's scratch PNG.
    int seeThrough(const std::string& path) {
        return seeThroughPixels(scene(), path,
                                [this] { return draw("scratch-" + std::to_string(::getpid())); });
    }
    Rect screen(const std::string& path) {
        auto* rt = ui::find<ui::RectTransform>(scene(), path);
        return rt ? rt->screenRect() : Rect{};
    }
};

}  // namespace lf::test
