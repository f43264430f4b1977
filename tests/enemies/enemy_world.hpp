// A small run for enemy tests: a headless scene with a stand-in player (a PlayerController
// that runs only its base frame step), the skill and treasure records, the enemy pools, a
// sky whose `sun_up` bool says day or night, and a run-manager blackboard that is not a
// scene object (so none of the run manager's own steps run).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "content/enemy_templates.hpp"
#include "content/enemy_wiring.hpp"
#include "content/values/enemy_values.hpp"
#include "content/values/layers.hpp"
#include "core/damage_num.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy.hpp"
#include "enemies/enemy_attack_pool.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "harness/scene_harness.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/text_renderer.hpp"
#include "player/player_controller.hpp"
#include "progression/treasure_system.hpp"
#include "skills/skill_use_control.hpp"

namespace lf::test {

// The player as far as enemies see it: a body on the player layer tagged Player, the stat
// record, and the base frame step that ends lockouts and blinks.
class StandInPlayer : public PlayerController {
public:
    bool holdStill = false;  // stands its ground against knock-backs (as a role's input would)
    void onFirstFrame() override { BaseFirstFrame(); }
    void onFrame() override {
        BaseFrame();
        if (holdStill && rb) rb->setVelocity({0.f, 0.f});
    }
};

class EnemyWorld {
public:
    // The blackboard outlives the scene (members go in reverse order).
    std::unique_ptr<Globalmanager> gm = std::make_unique<Globalmanager>();
    SceneHarness h;
    StandInPlayer* player = nullptr;
    SkillUseControl* skills = nullptr;
    TreasureSystem* treasure = nullptr;
    EnemyManagerPool* pools = nullptr;
    EnemyAttackPool* shots = nullptr;
    Animator* sky = nullptr;

    // Builds the run with the player at `playerAt`. `extra` runs inside the same build.
    explicit EnemyWorld(Vec2 playerAt = {0.f, 0.f}, const std::function<void(Scene&)>& extra = {}) {
        Globalmanager::instance = gm.get();
        setEnemyParameters(*gm);
        h.store.setInt("Treasure", 999);  // no treasure rules unless a test asks
        h.build([&](Scene& s) {
            configureEnemyLayers(s.physics());
            GameObject& p = s.createObject("Player");
            p.setTag("Player");
            p.setLayer(layers::kPlayer);
            p.transform().setPosition(playerAt);
            p.addComponent<Rigidbody2D>(BodyType::Dynamic).setMass(5.f);
            p.addComponent<Collider2D>(Shape2D::circle(0.3f, {0.f, enemy_values::kBodyLift}));
            player = &p.addComponent<StandInPlayer>();
            player->currentHealth = player->maxHealth = 100000.f;
            player->defend = 0.f;
            player->flashes = 1;
            player->duration = 0.05f;
            player->isAttack = false;
            GameObject& danger = s.createObject("DangerCheck", &p);
            danger.setActive(false);
            player->playerDangerCheck = &danger;
            Globalmanager::player = player;

            skills = &s.createObject("Skills").addComponent<SkillUseControl>();
            treasure = &s.createObject("Treasure").addComponent<TreasureSystem>();

            GameObject& skyObj = s.createObject("Sky");
            auto c = std::make_shared<AnimatorController>();
            c->parameters = {{"sun_up", AnimParameter::Kind::Bool, true},
                             {"sun_down", AnimParameter::Kind::Bool, false}};
            c->states = {{"day", 1.f, true, 1.f, {}, -1}};
            sky = &skyObj.addComponent<Animator>();
            sky->setController(c);
            gm->sceneTimeManager = &skyObj;

            pools = &buildEnemyPools(s);
            shots = &buildEnemyAttackPools(s);
            if (extra) extra(s);
        });
        h.step();  // first frames: the pools find their parents
    }

    ~EnemyWorld() {
        h.build([](Scene&) {});  // the run's objects go while the blackboard is still set
    }

    Scene& scene() { return h.scene(); }
    void setNight(bool night) { sky->setBool("sun_up", !night); }

    // An enemy of a kind made from its template, its first frame run, then given these stats.
    template <class Kind>
    Kind& make(const Template& t, Vec2 at, float health = 100.f, float defend = 0.f) {
        GameObject& o = scene().instantiate(t, at);
        h.step();
        auto* e = o.getComponent<Kind>();
        e->health = health;
        e->defend = defend;
        return *e;
    }

    // The floating numbers alive now, oldest first.
    std::vector<DamageNum*> numbers() {
        std::vector<DamageNum*> out;
        collect(out);
        return out;
    }

private:
    void collect(std::vector<DamageNum*>& out) {
        for (GameObject* r : scene().roots())
            if (!r->isDestroyed() && r->activeSelf())  // idle pooled numbers are not shown
                if (auto* d = r->getComponent<DamageNum>()) out.push_back(d);
    }
};

inline std::string textOf(DamageNum* d) {
    return d && d->damageText ? d->damageText->text : "";
}
inline Color colourOf(DamageNum* d) {
    return d && d->damageText ? d->damageText->color : Color{};
}

}  // namespace lf::test
