// A run small enough to watch one role: the skill record and icons, the treasure system, the
// attack buttons and the role point with every role template; the chosen role unlocked and
// stored, and zombies to swing at that stand still and do not hurt.
#pragma once

#include <optional>
#include <string>

#include "content/enemy_templates.hpp"
#include "content/enemy_wiring.hpp"
#include "content/player_attack_templates.hpp"
#include "content/role_templates.hpp"
#include "content/run_scene.hpp"
#include "core/globalmanager.hpp"
#include "core/skill_icon_control.hpp"
#include "enemies/enemy.hpp"
#include "harness/scene_harness.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "player/keyboard_control.hpp"
#include "player/player_attack_pool.hpp"
#include "player/player_controller.hpp"
#include "player/role_point.hpp"
#include "progression/treasure_system.hpp"
#include "skills/skill_use_control.hpp"

namespace lf::test {

template <class Role>
struct RoleWorld {
    SceneHarness h;
    Role* p = nullptr;

    // role: 0 to 3; treasure: the stored Treasure key (none: the key is absent).
    explicit RoleWorld(int role, std::optional<int> treasure = 999,
                       const std::function<void(Scene&)>& extra = {}) {
        if (treasure) h.store.setInt("Treasure", *treasure);
        h.store.setInt("Role", role);
        if (role > 0) h.store.setInt("Role" + std::to_string(role + 1), 1);
        h.build([&](Scene& s) {
            configurePlayerLayers(s.physics());
            configureEnemyLayers(s.physics());
            buildPlayerAttackPool(s);
            s.createObject("SkillUseControl").addComponent<SkillUseControl>();
            s.createObject("SkillIconControl").addComponent<SkillIconControl>();
            s.createObject("TreasureSystem").addComponent<TreasureSystem>();
            s.createObject("KeyboardControl").addComponent<KeyboardControl>();
            auto& point = s.createObject("RolePoint").addComponent<RolePoint>();
            for (std::size_t i = 0; i < 4; ++i) point.roles[i] = &roleTemplates().roles[i];
            if (extra) extra(s);
        });
        p = dynamic_cast<Role*>(Globalmanager::player);
        h.step();
    }
    ~RoleWorld() {
        h.build([](Scene&) {});
        Globalmanager::player = nullptr;
    }

    Enemy& zombieAt(Vec2 at, float health = 1000.f) {
        GameObject& z = h.scene().instantiate(enemyTemplates().zombie, at);
        auto* e = z.getComponent<Enemy>();
        // Ours before its first frame (no health would start its death) and after it, in
        // case a run manager wrote its own.
        for (int i = 0; i < 2; ++i) {
            e->health = health;
            e->defend = 0.f;
            e->speed = 0.f;
            e->attackPower = 0.f;
            if (i == 0) h.step();
        }
        return *e;
    }
    Vec2 inFront(float d = 0.9f) const {
        return p->transform().position() + Vec2{d * float(p->x_direction), 0.f};
    }
    // Presses attack and runs the whole swing.
    void swing() {
        p->attackBtn = true;
        h.stepSeconds(p->AttackReload() + 0.05f);
    }
};

}  // namespace lf::test
