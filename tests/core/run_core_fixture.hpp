// A headless run scene with the run core only: the audio manager, the run manager with its
// HUD, the overlays and the sky, and (unless asked otherwise) a bare player stat record.
// Four frames of a quarter second make one game second exactly at normal speed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "content/run_hud.hpp"
#include "content/run_menus.hpp"
#include "content/run_scene.hpp"
#include "content/run_scenery.hpp"
#include "content/values/run_values.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/scene_time_manager.hpp"
#include "harness/scene_harness.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_controller.hpp"
#include "services/audio_manager.hpp"

namespace lf::test {

struct RunCore {
    SceneHarness h;
    Globalmanager* gm = nullptr;
    MenuControl2* menu = nullptr;
    AudioManager* audio = nullptr;
    PlayerController* player = nullptr;
    SceneTimeManager* sky = nullptr;

    static constexpr float kDt = 0.25f;

    RunCore() {
        // Short stand-ins for the synthesised clips, found by cue name (no synthesis in tests).
        for (const SoundRecipe& r : soundRecipes())
            h.audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
    }

    struct Parts {
        bool player = true;
        bool hud = true;
        bool menus = true;
        bool sky = true;
        bool audio = true;
    };

    Scene& start(Parts parts, const std::function<void(Scene&)>& extra = {}) {
        h.build([&](Scene& s) {
            if (parts.audio) audio = &s.createObject("AudioManager").addComponent<AudioManager>();
            gm = &s.createObject("Globalmanager").addComponent<Globalmanager>();
            setRunValues(*gm);
            if (parts.hud) buildRunHud(s, *gm);
            if (parts.menus) menu = &buildRunMenus(s, gm);
            if (parts.sky) sky = buildSky(s, *gm).getComponent<SceneTimeManager>();
            if (parts.player) {
                GameObject& p = s.createObject("Player");
                p.setTag("Player");
                player = &p.addComponent<PlayerController>();
                player->maxHealth = player->currentHealth = 100.f;
                Globalmanager::player = player;
            }
            if (extra) extra(s);
        });
        h.scene().time().maximumDeltaTime = kDt;
        return h.scene();
    }
    Scene& start() { return start(Parts{}); }

    // Frames of a quarter second: 4 per game second at normal speed.
    void frames(int n) { h.step(n, kDt); }
    void seconds(int n) { frames(n * 4); }
    void minutes(int n) { seconds(n * 60); }
    float timeScale() { return h.scene().time().timeScale(); }
    bool shown(const char* path) {
        GameObject* o = h.scene().find(path);
        return o && o->activeInHierarchy();
    }
};

}  // namespace lf::test
