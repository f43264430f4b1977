// The loop's side of a scene change, in process: a SceneHost with the null devices, an
// in-memory store, a fixed date, stepped one frame at a time; taps go through the input as a
// player's would (at the button's place on screen), so the fade can withhold them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "platform/app/scene_host.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/render/null_render_backend.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/store/save_backups.hpp"
#include "platform/store/save_notes.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "shell/anti_cheat_system.hpp"

namespace lf::test {

// Counts the backup copies the game asks for.
struct CountedBackups : SaveBackups {
    int asked = 0;
    void requestBackup() override { ++asked; }
};

struct HostRig {
    MemoryPrefStore store;
    WalletGuardStore guarded{store};  // the game writes its wallet signed, as makeAppState has it
    SaveNotes notes;
    CountedBackups backups;
    NullAudioDevice audio;
    InputState input;
    NullRenderBackend render{Vec2{1920.f, 1080.f}};
    Log log{false};
    FixedDateOs os;
    std::unique_ptr<SceneHost> host;
    FrameHook hook;  // run after every frame, as the loops run the autopilot's
    long frameIndex = 0;

    explicit HostRig(SceneFactory factory) {
        os.date = LocalDate{2026, 12, 23, 12, 0, 0};
        // Short stand-ins for the synthesised clips, found by cue name (no synthesis in tests).
        for (const SoundRecipe& r : soundRecipes())
            audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
        Services s;
        s.store = &guarded;
        s.saveNotes = &notes;
        s.backups = &backups;
        s.audio = &audio;
        s.input = &input;
        s.render = &render;
        s.log = &log;
        s.os = &os;
        s.headless = true;
        host = std::make_unique<SceneHost>(s, std::move(factory), log, s.seed);
    }

    Scene& scene() { return *host->scene(); }
    ScreenFade& fade() { return host->fade(); }

    SceneHost::FrameResult step(int frames = 1, float dt = 1.f / 60.f) {
        auto r = SceneHost::FrameResult::Continue;
        for (int i = 0; i < frames && r == SceneHost::FrameResult::Continue; ++i) {
            r = host->runFrame(dt, render, nullptr, hook, frameIndex++);
            audio.advance(double(dt));
        }
        return r;
    }
    void stepSeconds(float seconds, float dt = 1.f / 60.f) { step(int(seconds / dt + 0.5f), dt); }

    // Down and up at the centre of the object at path, as laid out by the last frame; false
    // when it is missing or hidden. The press lands in the next frame.
    bool tap(std::string_view path) {
        GameObject* o = ui::findObject(scene(), path);
        if (!o || !o->activeInHierarchy()) return false;
        auto* rt = o->getComponent<ui::RectTransform>();
        if (!rt) return false;
        Rect r = rt->screenRect();
        Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        input.pushPointer({PointerEvent::Kind::Down, 0, at});
        input.pushPointer({PointerEvent::Kind::Up, 0, at});
        return true;
    }
};

}  // namespace lf::test
