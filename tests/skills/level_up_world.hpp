// A small run for level-up tests: a headless scene with the real overlays (the level-up
// panel with its fifteen cards), the skill record and the skill bar, the audio manager on
// silent clips, and a player whose frame runs only the level rule. The run manager's own
// steps do not run (its blackboard is not a scene object).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "content/level_up_panel.hpp"
#include "content/run_menus.hpp"
#include "content/skill_bar.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/skill_icon_control.hpp"
#include "harness/scene_harness.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player/player_controller.hpp"
#include "services/audio_manager.hpp"
#include "skills/skill_use_control.hpp"
#include "skills/upgrade_options.hpp"

namespace lf::test {

// Levels up as a role does, every frame.
class LevelingPlayer : public PlayerController {
public:
    void onFrame() override { LevelSystem(); }
};

class LevelUpWorld {
public:
    SceneHarness h;
    LevelingPlayer* player = nullptr;
    SkillUseControl* skills = nullptr;
    SkillIconControl* icons = nullptr;
    MenuControl2* menu = nullptr;
    UpgradeOptions* offer = nullptr;

    static constexpr float kDt = 1.f / 60.f;

    explicit LevelUpWorld(std::uint64_t seed = 1) : h(seed) {
        for (const SoundRecipe& r : soundRecipes())
            h.audio.loadClip(std::string(r.name), std::vector<std::int16_t>(64), 8000);
        h.build([&](Scene& s) {
            s.createObject("AudioManager").addComponent<AudioManager>();
            GameObject& p = s.createObject("Player");
            p.setTag("Player");
            player = &p.addComponent<LevelingPlayer>();
            player->maxHealth = player->currentHealth = 100.f;
            player->attackPower = 15.f;
            player->defend = 2.f;
            player->speed = 2.5f;
            player->afterAttackTime = 1.6f;
            player->attackSpeed = 0.5f;
            Globalmanager::player = player;
            skills = &s.createObject("SkillUseControl").addComponent<SkillUseControl>();
            GameObject& hud = s.createObject("HUD");
            hud.addComponent<ui::Canvas>();
            hud.addComponent<ui::RectTransform>().fill();
            icons = &buildSkillBar(s, hud);
            menu = &buildRunMenus(s, nullptr);
        });
        offer = UpgradeOptions::instance;
        h.step();
        h.audio.clearEvents();
    }

    ~LevelUpWorld() {
        h.build([](Scene&) {});
    }

    void frames(int n) { h.step(n, kDt); }

    // Learns skill k as a role's start-up does.
    void learn(int k) {
        icons->AddIcon(k);
        if (int* level = skills->LevelField(k)) *level += 1;
    }

    // Opens the panel and waits until its four cards are dealt and take taps.
    void openAndDeal() {
        menu->OpenPlayerUpgradeMenu();
        frames(4 + int(offer->tapDelay / kDt) + 2);
    }

    std::vector<std::string> offeredNames() const {
        std::vector<std::string> out;
        for (auto& c : offer->Offered()) out.push_back(c.name);
        return out;
    }
    std::string cardPath(const std::string& name) const {
        return std::string(level_up_panel::kCards) + "/" + name;
    }
    // The skill card names still in the offer's list.
    std::set<std::string> skillCardsLeft() const {
        std::set<std::string> out;
        for (const Template* t : offer->skillReward) out.insert(t->name);
        return out;
    }
};

}  // namespace lf::test
