// A small run for skill tests: a headless scene with a stand-in player (a PlayerController
// that runs only its base steps), the skill scheduler with the real templates, the skill bar
// on a HUD canvas, the audio manager on silent clips (so cues can be counted), and stand-in
// enemies: bodies tagged Enemy on the enemy layer with the real Enemy stat block and damage
// entry, standing still unless a test moves them. The run-manager blackboard is not a scene
// object, so none of its own steps run.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/skill_bar.hpp"
#include "content/skill_templates.hpp"
#include "content/values/layers.hpp"
#include "content/values/skill_values.hpp"
#include "core/globalmanager.hpp"
#include "core/skill_icon_control.hpp"
#include "enemies/enemy.hpp"
#include "harness/scene_harness.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player/player_controller.hpp"
#include "progression/treasure_system.hpp"
#include "services/audio_manager.hpp"
#include "skills/skill_object_pool.hpp"
#include "skills/skill_use_control.hpp"

namespace lf::test {

// The player as far as skills see it: a body on the player layer tagged Player, the stat
// record and the base steps (the shield's absorption lives in PlayerHurt).
class SkillTestPlayer : public PlayerController {
public:
    void onFirstFrame() override { BaseFirstFrame(); }
    void onFrame() override {
        BaseFrame();
        if (rb) rb->setVelocity({});
    }
};

// An enemy that only keeps its stat block's upkeep (burn ticks, slow recovery, the mark).
class StandInEnemy : public Enemy {
public:
    void onFirstFrame() override { BaseFirstFrame(); }
    void onFrame() override { BaseFrame(); }
};

class SkillWorld {
public:
    std::unique_ptr<Globalmanager> gm = std::make_unique<Globalmanager>();
    SceneHarness h;
    SkillTestPlayer* player = nullptr;
    SkillUseControl* skills = nullptr;
    SkillIconControl* icons = nullptr;
    GameObject* hud = nullptr;

    explicit SkillWorld(Vec2 playerAt = {0.f, 0.f}) {
        Globalmanager::instance = gm.get();
        h.store.setInt("Treasure", 999);  // no treasure rules
        for (const char* cue :
             {"AttackAudio", "AttackAudio2", "Role01_SkillAudio", "Role02_SkillAudio",
              "Role04_SkillAudio", "GoodsAudio", "MenuAudio", "PlayerHurtAudio", "EnemyHurtAudio",
              "SwordAudio", "LightingAudio", "BellAudio", "NightMusic", "DayMusic"})
            h.audio.loadClip(cue, std::vector<std::int16_t>(64, 0), 22050);
        h.build([&](Scene& s) {
            s.createObject("AudioManager").addComponent<AudioManager>();
            GameObject& p = s.createObject("Player");
            p.setTag("Player");
            p.setLayer(layers::kPlayer);
            p.transform().setPosition(playerAt);
            p.addComponent<Rigidbody2D>(BodyType::Dynamic).setMass(5.f);
            p.addComponent<Collider2D>(Shape2D::circle(0.28f, {0.f, 0.25f}));
            player = &p.addComponent<SkillTestPlayer>();
            player->currentHealth = player->maxHealth = 1000.f;
            player->flashes = 1;
            player->duration = 0.05f;
            player->speed = 2.5f;
            Globalmanager::player = player;
            s.createObject("Treasure").addComponent<TreasureSystem>();

            skills = &buildSkillUseControl(s);
            hud = &s.createObject("HUD");
            hud->addComponent<ui::Canvas>();
            hud->addComponent<ui::RectTransform>().fill();
            icons = &buildSkillBar(s, *hud);
        });
        h.step();  // first frames
        h.audio.clearEvents();
    }

    ~SkillWorld() {
        h.build([](Scene&) {});  // the run's objects go while the blackboard is still set
        Globalmanager::instance = nullptr;
    }

    Scene& scene() { return h.scene(); }

    // Learns skill k as a role's start-up or a card does: its icon, then its level.
    void learn(int k) {
        icons->AddIcon(k);
        if (int* level = skills->LevelField(k)) *level += 1;
    }

    const Template* templateOf(int k) const {
        switch (k) {
            case 0:
                return skills->copperSword;
            case 1:
                return skills->shield;
            case 2:
                return skills->fire;
            case 3:
                return skills->jade;
            case 4:
                return skills->bell;
            case 5:
                return skills->puppet;
            case 6:
                return skills->lightning;
            default:
                return nullptr;
        }
    }

    // The live objects of skill k (active, not marked for destruction).
    template <class T>
    std::vector<T*> live() {
        std::vector<T*> out;
        for (GameObject* r : scene().roots())
            if (!r->isDestroyed() && r->activeInHierarchy())
                if (auto* t = r->getComponent<T>()) out.push_back(t);
        return out;
    }

    // A stand-in enemy with this much health and armour, its first frame run.
    StandInEnemy& enemy(Vec2 at, float health = 1000.f, float defend = 0.f) {
        GameObject& o = scene().createObject("Enemy");
        o.setTag("Enemy");
        o.setLayer(layers::kEnemy);
        o.transform().setPosition(at);
        // Dynamic, as real enemies are (two kinematic bodies never meet), and heavy.
        o.addComponent<Rigidbody2D>(BodyType::Dynamic).setMass(50.f);
        o.addComponent<Collider2D>(Shape2D::circle(0.28f, {0.f, 0.28f}));
        auto& e = o.addComponent<StandInEnemy>();
        e.health = health;
        e.defend = defend;
        e.hurtLength = 0.1f;
        h.step();
        return e;
    }

    void stepSeconds(float s) { h.stepSeconds(s); }
    int cues(const char* name) { return h.audio.playCount(name); }
};

}  // namespace lf::test
