// Role 1 in play: the swing's timing and its live area, what a hit deals with and without the
// treasure weapon, recoil and life steal, the dash through enemies and the thunder token's
// speed-up (the passive of every fifth level: role_passive_test.cpp).
#include "player/player_role01.hpp"

#include <gtest/gtest.h>

#include "content/enemy_templates.hpp"
#include "content/role_templates.hpp"
#include "core/globalmanager.hpp"
#include "core/skill_icon_control.hpp"
#include "enemies/enemy.hpp"
#include "harness/scene_harness.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"
#include "player/keyboard_control.hpp"
#include "player/role_point.hpp"
#include "progression/treasure_system.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {
namespace {

// Builds a small scene around the first role for each test, presses by setting a button flag or a
// key, steps the harness and reads the role's public fields back. The constructor fills the store,
// builds the managers the role works with, then takes the role from Globalmanager::player.
// zombieAt adds a target whose health loss can be read as the damage dealt.
struct Role1 {
    test::SceneHarness h;
    Player_role01* p = nullptr;
    explicit Role1(std::optional<int> treasure = 999) {
        // Stored before the build, so the key is there when the scene's components start. An empty
        // optional leaves the key absent, which the hit test expects to act like 0, the treasure
        // weapon.
        if (treasure) h.store.setInt("Treasure", *treasure);
        h.build([](Scene& s) {
            s.createObject("SkillUseControl").addComponent<SkillUseControl>();
            s.createObject("SkillIconControl").addComponent<SkillIconControl>();
            s.createObject("TreasureSystem").addComponent<TreasureSystem>();
            s.createObject("KeyboardControl").addComponent<KeyboardControl>();
            auto& point = s.createObject("RolePoint").addComponent<RolePoint>();
            point.roles[0] = &roleTemplates().roles[0];
        });
        // The cast gives null when the spawned player is another role. No Role key is stored here,
        // and only roles[0] gets a template.
        p = dynamic_cast<Player_role01*>(Globalmanager::player);
        h.step();
    }
    Enemy& zombieAt(Vec2 at, float health = 1000.f) {
        GameObject& z = h.scene().instantiate(enemyTemplates().zombie, at);
        auto* e = z.getComponent<Enemy>();
        // Set before the zombie's next step: with no defence the lost health is the damage itself,
        // and with no speed it does not walk out of the swing's reach.
        e->health = health;
        e->defend = 0.f;
        e->speed = 0.f;
        return *e;
    }
};

TEST(Role1, ASwingIsLiveForItsFirstStepAndReadyAgainAfterItsCooldown) {
    Role1 r;
    Player_role01& p = *r.p;
    const float c = p.afterAttackTime;  // no attack-speed buff
    p.attackBtn = true;
    r.h.step();
    EXPECT_TRUE(p.attacking);
    EXPECT_FALSE(p.isAttack);
    EXPECT_TRUE(p.attackArea->enabled());
    r.h.stepSeconds(0.25f);
    EXPECT_FALSE(p.attacking) << "movement comes back after 0.2 s";
    EXPECT_FALSE(p.attackArea->enabled());
    // 0.25 + c + 0.1 puts this about c + 0.35 s after the press, just short of the c + 0.4 s that
    // the next 0.1 s crosses.
    r.h.stepSeconds(c + 0.1f);
    EXPECT_FALSE(p.isAttack);
    r.h.stepSeconds(0.1f);
    EXPECT_TRUE(p.isAttack) << "ready C + 0.4 s after the press";
    EXPECT_FALSE(p.attackBtn) << "a press during the swing does not queue another";
    EXPECT_FLOAT_EQ(KeyboardControl::instance->attackTime, c + 0.4f);
}

TEST(Role1, AHitDealsPhysicalAndHalfTheSpellOrTheTreasureWeaponAlone) {
    struct Case {
        std::optional<int> treasure;
        float lost;    // health the zombie loses from one swing
        float stolen;  // health the role gains
    } cases[] = {
        {999, 15.f + 5.f, 0.5f},  // attack 15, magic 10 x 0.5
        {3, 15.f + 5.f, 1.0f},    // life steal doubled
        {0, 20.f, 0.5f},          // the treasure weapon's 20 replaces both
        {std::nullopt, 20.f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.treasure ? std::to_string(*c.treasure) : "no key");
        Role1 r(c.treasure);
        Player_role01& p = *r.p;
        // With treasure 0 these 10 points must add nothing: the expected loss is 20, not 20 + 5.
        p.magicPower = 10.f;
        p.suckBlood = 0.5f;
        Enemy& z = r.zombieAt(p.transform().position() + Vec2{0.9f, 0.f});
        const float before = p.currentHealth;
        p.attackBtn = true;
        r.h.step(3);
        EXPECT_FLOAT_EQ(z.health, 1000.f - c.lost);
        EXPECT_FLOAT_EQ(p.currentHealth, before + c.stolen);
    }
}

TEST(Role1, TheDashPassesThroughEnemiesAndShowsItsImage) {
    Role1 r;
    Player_role01& p = *r.p;
    r.h.input.setKey(Key::Right, true);
    r.h.step(2);
    p.skillBtn = true;
    r.h.step();
    EXPECT_TRUE(p.dashing);
    EXPECT_TRUE(p.ghost->activeSelf());
    // The pass-through is a switch on a layer pair of the whole physics world, not on one
    // collider, so it has to be switched back or the two layers would go on ignoring each other.
    EXPECT_FALSE(r.h.scene().physics().layersCollide(6, 7));
    EXPECT_FLOAT_EQ(p.rb->velocity().x, p.dashPower);
    EXPECT_GT(p.noHurtTime, 0.f);
    r.h.stepSeconds(p.skillingTime + 0.05f);
    EXPECT_FALSE(p.dashing);
    EXPECT_FALSE(p.ghost->activeSelf());
    r.h.stepSeconds(0.2f);
    EXPECT_TRUE(r.h.scene().physics().layersCollide(6, 7)) << "back once the invulnerability ends";
    EXPECT_FALSE(p.isDash);
    r.h.stepSeconds(p.noSkillTime);
    EXPECT_TRUE(p.isDash);
}

TEST(Role1, TheThunderTokenSpeedsUpWithSwings) {
    Role1 r;
    Player_role01& p = *r.p;
    SkillUseControl::instance->lightningLevel = 5;
    SkillIconControl::instance->skillTime7 = 10.f;
    const float timer = SkillUseControl::instance->lightningTimer;
    p.attackBtn = true;
    r.h.step();
    // 10 - 1.5 = 8.5: the icon's time goes down while lightningTimer goes up. The timer's check is
    // a lower bound, which leaves room for time the step itself adds.
    EXPECT_FLOAT_EQ(SkillIconControl::instance->skillTime7, 8.5f);
    EXPECT_GE(SkillUseControl::instance->lightningTimer, timer + 1.5f);
}

}  // namespace
}  // namespace lf
