// The player's core rules on the real role templates: start values from role and talents,
// the damage step with its lockout, shield and treasure rules, the experience curve, the
// choice of role, the button countdowns and the knock-back from an enemy's touch.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "content/role_templates.hpp"
#include "core/globalmanager.hpp"
#include "harness/scene_harness.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "player/keyboard_control.hpp"
#include "player/player_controller.hpp"
#include "player/role_point.hpp"
#include "progression/treasure_system.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {
namespace {

// Starts a player of any of the four roles from the real templates and checks its fields after
// direct calls such as PlayerHurt, LevelSystem or onContactEnter. The constructor stores the
// wanted role and unlocks the other three, so the choice is not turned down. A test then adds
// talents or a treasure to the store and calls start(), which builds the scene, picks up the
// player registered in Globalmanager and steps once. Player and controls are reached through
// static pointers, so one fixture lives at a time.
struct PlayerFixture {
    test::SceneHarness h;
    PlayerController* player = nullptr;

    explicit PlayerFixture(int role = 0) {
        h.store.setInt("Role", role);
        h.store.setInt("Role2", 1);
        h.store.setInt("Role3", 1);
        h.store.setInt("Role4", 1);
    }
    // Anything the player reads at its start has to be in the store before this call. The returned
    // reference is good until the player's object or the fixture goes.
    PlayerController& start(const std::function<void(Scene&)>& extra = {}) {
        h.build([&](Scene& s) {
            s.createObject("SkillUseControl").addComponent<SkillUseControl>();
            s.createObject("TreasureSystem").addComponent<TreasureSystem>();
            auto& point = s.createObject("RolePoint").addComponent<RolePoint>();
            for (int i = 0; i < 4; ++i)
                point.roles[std::size_t(i)] = &roleTemplates().roles[std::size_t(i)];
            // Calling an empty std::function throws, so the default argument is tested first. The
            // extra objects join the same build and get their first frame together with the
            // player.
            if (extra) extra(s);
        });
        player = Globalmanager::player;
        h.step();
        return *player;
    }
};

// Health, attack, armour, range and life steal add the talent to the role's value, while the
// speeds are scaled by it. Role 0 has 120 + 10 = 130 health and moves at 2.5 x (1 + 0.15) = 2.875;
// its attack speed also shortens the pause between attacks, 1.6 / (1 + 0.25) = 1.28 s.
TEST(PlayerCore, EachRoleStartsFromItsValuesAndTheStoredTalents) {
    struct Case {
        int role;
        float health, attack, defend, speed, attackSpeed, afterAttack, range, suck;
    } cases[] = {
        // Talents: health +10, attack +2, defend +1, speed +0.15, attack speed +0.25,
        // range +0.5, life steal +0.5.
        {0, 130, 17, 3, 2.5f * 1.15f, 0.5f * 1.25f, 1.6f / 1.25f, 1.5f, 0.5f},
        {1, 160, 20, 4, 2.5f * 1.15f, 0.4f * 1.25f, 2.1f / 1.25f, 1.5f, 1.5f},
        {2, 110, 14, 3, 2.5f * 1.15f, 0.4f * 1.25f, 2.0f / 1.25f, 1.5f, 0.5f},
        {3, 110, 12, 3, 3.0f * 1.15f, 1.0f * 1.25f, 0.8f / 1.25f, 2.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("role " + std::to_string(c.role));
        PlayerFixture f(c.role);
        f.h.store.setInt("T_HealthNum", 10);
        f.h.store.setInt("T_AttackNum", 2);
        f.h.store.setInt("T_DefendNum", 1);
        f.h.store.setFloat("T_SpeedNum", 0.15f);
        f.h.store.setFloat("T_AttackSpeedNum", 0.25f);
        f.h.store.setFloat("T_AttackRangeNum", 0.5f);
        f.h.store.setFloat("T_SuckBloodNum", 0.5f);
        f.h.store.setFloat("T_PetAttackSpeedNum", 0.1f);
        f.h.store.setInt("T_MagicNum", 4);
        PlayerController& p = f.start();
        EXPECT_FLOAT_EQ(p.maxHealth, c.health);
        EXPECT_FLOAT_EQ(p.currentHealth, c.health);
        EXPECT_FLOAT_EQ(p.attackPower, c.attack);
        EXPECT_FLOAT_EQ(p.defend, c.defend);
        EXPECT_FLOAT_EQ(p.speed, c.speed);
        EXPECT_FLOAT_EQ(p.attackSpeed, c.attackSpeed);
        EXPECT_FLOAT_EQ(p.afterAttackTime, c.afterAttack);
        EXPECT_FLOAT_EQ(p.attackRange, c.range);
        EXPECT_FLOAT_EQ(p.suckBlood, c.suck);
        // From here on the values are the same for all four roles, so they have no column in the
        // table.
        EXPECT_FLOAT_EQ(p.petAttackSpeed, 1.1f);
        EXPECT_FLOAT_EQ(p.magicPower, 4.f);
        EXPECT_EQ(p.maxExp, 100.f);
        EXPECT_EQ(p.upExp, 1.f);
    }
}

// The role point registers the player; no run manager is needed for it to be forgotten.
TEST(PlayerCore, TheLivePlayerIsForgottenWhenItGoesWithItsObjectOrItsScene) {
    {
        PlayerFixture f;
        PlayerController& p = f.start();
        ASSERT_EQ(Globalmanager::player, &p);
        p.gameObject().destroy();
        // The step lets the destruction take effect before the pointer is read.
        f.h.step();
        EXPECT_EQ(Globalmanager::player, nullptr);
    }
    {
        // Here nothing is destroyed by hand: the fixture leaves its block and takes the scene with
        // it.
        PlayerFixture f;
        f.start();
        ASSERT_NE(Globalmanager::player, nullptr);
    }
    EXPECT_EQ(Globalmanager::player, nullptr);
}

// Roles count from 0 but their keys from 1, so role 3 needs Role4. Asking for 3 with Role4 at 0
// returns 0, and that fallback is also written back to the store. Numbers outside 0 to 3 end the
// same way, whatever is unlocked.
TEST(PlayerCore, TheStoredRoleIsPlayedOnlyWhenUnlocked) {
    struct Case {
        int role, role2, role3, role4;
        bool hasRole;
        int played;
    } cases[] = {
        {1, 1, 0, 0, true, 1},  {2, 0, 1, 0, true, 2},
        {3, 0, 0, 1, true, 3},  {3, 1, 1, 0, true, 0},  // role 4 not unlocked
        {1, 0, 1, 1, true, 0},  {9, 1, 1, 1, true, 0},
        {-1, 1, 1, 1, true, 0}, {0, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Role " + std::to_string(c.role));
        MemoryPrefStore store;
        if (c.hasRole) store.setInt("Role", c.role);
        store.setInt("Role2", c.role2);
        store.setInt("Role3", c.role3);
        store.setInt("Role4", c.role4);
        EXPECT_EQ(RolePoint::chooseRole(store), c.played);
        // The default of -5 is no role, so the check fails if the choice was not stored, even
        // where the key was absent at first.
        EXPECT_EQ(store.getInt("Role", -5), c.played);
    }
}

TEST(PlayerCore, AHitBelowTheDefenceStillCostsOneAndASecondHitInTheLockoutCostsNothing) {
    PlayerFixture f;
    PlayerController& p = f.start();
    const float full = p.currentHealth;
    p.PlayerHurt(1.f);  // below defend 2
    EXPECT_FLOAT_EQ(p.currentHealth, full - 1.f);
    f.h.stepSeconds(0.1f);
    p.PlayerHurt(50.f);
    EXPECT_FLOAT_EQ(p.currentHealth, full - 1.f) << "within 0.2 s of the last hit";
    // This makes 0.25 s since the first hit but 0.15 s since the refused one, so the next hit
    // counts only because a refused hit does not restart the 0.2 s lockout.
    f.h.stepSeconds(0.15f);
    p.defendBuff = 0.5f;
    p.PlayerHurt(22.f);
    EXPECT_FLOAT_EQ(p.currentHealth, full - 1.f - 10.f) << "(22 - 2) x (1 - 0.5)";
    // The formula gives (22 - 2) x (1 - 1.5) = -10, which would heal the player without the
    // minimum of 1.
    p.defendBuff = 1.5f;
    f.h.stepSeconds(0.25f);
    p.PlayerHurt(22.f);
    EXPECT_FLOAT_EQ(p.currentHealth, full - 12.f) << "a block of more than all still costs 1";
}

TEST(PlayerCore, TheBlinkSilencesEnemyContactsForItsDurationThenRestoresThem) {
    PlayerFixture f;
    PlayerController& p = f.start();
    p.PlayerHurt(10.f);
    // The contacts are checked after a frame has run with the blink under way.
    f.h.step();
    EXPECT_FALSE(f.h.scene().physics().layersCollide(6, 7));
    EXPECT_GT(p.noHurtTime, 0.f);
    // Long enough for the whole blink, which has to give back both the layer contacts and the
    // colour.
    f.h.stepSeconds(1.1f);
    EXPECT_TRUE(f.h.scene().physics().layersCollide(6, 7));
    EXPECT_EQ(p.sr->tint, (Color{255, 255, 255, 255})) << "the last flash ends white";
}

TEST(PlayerCore, TheShieldTakesAHitAndDropsWithItsLastCharge) {
    PlayerFixture f;
    PlayerController& p = f.start();
    SkillUseControl& skills = *SkillUseControl::instance;
    skills.shielding = true;
    skills.shieldNum = 1;
    const float full = p.currentHealth;
    p.PlayerHurt(30.f);
    EXPECT_FLOAT_EQ(p.currentHealth, full);
    EXPECT_FALSE(skills.shielding);
    EXPECT_EQ(skills.shieldNum, 0);
    EXPECT_TRUE(skills.startTimer2);
    EXPECT_TRUE(p.noHurt);
    skills.shielding = true;  // recharged at once, but noHurt still holds
    // No time has passed, yet this hit costs 30 - 2 = 28: a hit the shield absorbed does not start
    // the damage lockout.
    p.PlayerHurt(30.f);
    EXPECT_FLOAT_EQ(p.currentHealth, full - 28.f);
}

TEST(PlayerCore, TheTreasureWeaponLosesAFifthPerHitButNeverGoesBelowTwenty) {
    PlayerFixture f;
    f.h.store.setInt("Treasure", 0);
    PlayerController& p = f.start();
    // A reference into the treasure system, so the test can set the power and see each change
    // without fetching it again.
    float& power = TreasureSystem::instance->attackPower_Treasure00;
    power = 100.f;
    p.PlayerHurt(10.f);
    EXPECT_FLOAT_EQ(power, 80.f);
    power = 15.f;
    // Without this wait the second hit falls in the lockout and leaves the power at 15.
    f.h.stepSeconds(0.25f);
    p.PlayerHurt(10.f);
    EXPECT_FLOAT_EQ(power, 20.f) << "even from below twenty";
}

// LevelSystem is called directly, with the experience set to exactly what the level needs. Each
// level raises the need by upExp times a factor from 45 to 55, so at level 10, where upExp is 2,
// the step lies between 90 and 110.
TEST(PlayerCore, TheExperienceCurveFollowsItsSteps) {
    PlayerFixture f;
    PlayerController& p = f.start();
    std::map<int, float> upExpAt;
    for (int i = 0; i < 110; ++i) {
        p.currentExp = p.maxExp;
        float before = p.maxExp;
        p.LevelSystem();
        // Keyed by the level just reached, since upExp changes on entering a level.
        upExpAt[p.level] = p.upExp;
        float step = p.maxExp - before;
        ASSERT_GE(step, p.upExp * 45.f);
        ASSERT_LE(step, p.upExp * 55.f);
    }
    EXPECT_EQ(upExpAt[9], 1.f);
    EXPECT_EQ(upExpAt[10], 2.f);
    EXPECT_EQ(upExpAt[49], 5.f);
    // The checked levels show the jumps at the round numbers: 5 to 11 on reaching 50, and 15 to
    // 106 on reaching 100.
    EXPECT_EQ(upExpAt[50], 11.f);
    EXPECT_EQ(upExpAt[99], 15.f);
    EXPECT_EQ(upExpAt[100], 106.f);
    // No frame runs inside the loop, so the flag raised by the levels is still waiting.
    EXPECT_TRUE(p.isPassiveSkill);
}

// The countdown starts where each role's own attack reloads it, so the first cool-down
// counts down to zero like every later one (not past it, nor stopping short).
TEST(PlayerCore, EachRolesFirstAttackCountdownIsItsOwnReload) {
    // Seconds each role adds to its pause between attacks, indexed by role.
    const float tails[] = {0.4f, 0.4f, 0.5f, 0.2f};
    for (int role : {0, 1, 2, 3}) {
        SCOPED_TRACE(role);
        PlayerFixture f(role);
        f.start(
            [](Scene& s) { s.createObject("KeyboardControl").addComponent<KeyboardControl>(); });
        PlayerController& p = *f.player;
        // Copied before the press, because the countdown changes once an attack starts.
        const float first = KeyboardControl::instance->attackTime;
        EXPECT_FLOAT_EQ(first, p.afterAttackTime + tails[role]);
        EXPECT_FLOAT_EQ(KeyboardControl::instance->skillTime, p.noSkillTime + p.skillingTime);
        p.attackBtn = true;
        // The press is taken up in this frame; the loop below then runs the whole cool-down.
        f.h.step();
        ASSERT_FALSE(p.isAttack);
        while (!p.isAttack) f.h.step();
        EXPECT_FLOAT_EQ(KeyboardControl::instance->attackTime, first);
    }
}

// The enemy stands at x = 5 both times and only its facing changes, so the result depends on the
// facing and not on which side it is. An enemy facing right turns the player left and pushes it
// right at 4.
TEST(PlayerCore, AnEnemysTouchTurnsThePlayerToItAndKnocksItBack) {
    for (float enemyFacing : {1.f, -1.f}) {
        PlayerFixture f;
        Collider2D* enemy = nullptr;
        PlayerController& p = f.start([&](Scene& s) {
            GameObject& e = s.createObject("zombie");
            e.setTag("Enemy");
            e.transform().setPosition({5.f, 0.f});
            e.transform().setLocalScale({enemyFacing, 1.f});
            enemy = &e.addComponent<Collider2D>(Shape2D::circle(0.3f));
        });
        p.rb->setVelocity({0.f, 1.5f});
        // Called by hand: the two are five units apart and would not touch by themselves.
        p.onContactEnter(*enemy);
        const bool enemyFacesRight = enemyFacing == 1.f;
        EXPECT_EQ(p.x_direction, enemyFacesRight ? -1 : 1);
        EXPECT_EQ(p.transform().localScale().x, enemyFacesRight ? -1.f : 1.f);
        // The danger check's mirroring has to follow the player's, at its own small scale.
        EXPECT_EQ(p.playerDangerCheck->transform().localScale().x,
                  enemyFacesRight ? -0.02f : 0.02f);
        EXPECT_EQ(p.rb->velocity().x, enemyFacesRight ? 4.f : -4.f);
        EXPECT_EQ(p.rb->velocity().y, 1.5f) << "only the horizontal speed is knocked";
    }
}

}  // namespace
}  // namespace lf
