// The hub's stage, difficulty, custom, task, prize, achievement and gift panels built headless
// on a canvas of their own, with the audio manager, driven through the harness by path.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "content/hub_stage_and_reward_panels.hpp"
#include "harness/scene_harness.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "services/audio_manager.hpp"

namespace lf::test {

struct HubPanels {
    SceneHarness h;
    GameObject* canvas = nullptr;

    HubPanels() {
        for (const SoundRecipe& r : soundRecipes())
            h.audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
    }

    // Builds every panel (the store as the test left it); opens `open` if given.
    void build(const char* open = nullptr) {
        h.build([&](Scene& s) {
            s.createObject("AudioManager").addComponent<AudioManager>();
            GameObject& c = s.createObject("HubCanvas");
            c.addComponent<ui::Canvas>();
            c.addComponent<ui::RectTransform>().fill();
            canvas = &c;
            buildDifficultyPanel(s, c);
            buildTaskPanel(s, c);
            buildPrizePanel(s, c);
            buildAchievementPanel(s, c);
            buildGiftPanel(s, c);
        });
        h.step();
        if (open) show(open);
    }
    void show(const std::string& root, bool on = true) {
        if (GameObject* o = ui::findObject(h.scene(), "HubCanvas/" + root)) o->setActive(on);
        h.step();
    }
    bool press(const std::string& path) {
        bool ok = h.press("HubCanvas/" + path);
        h.step();
        return ok;
    }
    std::string label(const std::string& path) {
        return h.label("HubCanvas/" + path).value_or("<no label " + path + ">");
    }
    bool type(const std::string& path, const std::string& text) {
        return ui::typeInto(h.scene(), "HubCanvas/" + path, text);
    }
    bool shown(const std::string& path) {
        GameObject* o = ui::findObject(h.scene(), "HubCanvas/" + path);
        return o && o->activeInHierarchy();
    }
    template <class T>
    T* get(const std::string& path) {
        return ui::find<T>(h.scene(), "HubCanvas/" + path);
    }
    int menuCues() const { return h.audio.playCount("MenuAudio"); }
};

}  // namespace lf::test
