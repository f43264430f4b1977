// Role 2 in play: the heavier hit with its life steal, the skill's boosts added and taken
// back with its spirit image, the swing and the skill side by side (regeneration every fifth
// level: role_passive_test.cpp).
#include "player/player_role02.hpp"

#include <gtest/gtest.h>

#include "role_world.hpp"

namespace lf {
namespace {

using World = test::RoleWorld<Player_role02>;

TEST(Role2, AHitIsPhysicalAloneOrTheTreasureWeaponAndStealsLife) {
    struct Case {
        int treasure;
        float lost;
        float stolen;
    } cases[] = {{999, 18.f, 1.f}, {3, 18.f, 2.f}, {0, 20.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.treasure);
        World w(1, c.treasure);
        Enemy& z = w.zombieAt(w.inFront());
        const float before = w.p->currentHealth;
        w.p->attackBtn = true;
        w.h.step(3);
        EXPECT_FLOAT_EQ(z.health, 1000.f - c.lost);
        EXPECT_FLOAT_EQ(w.p->currentHealth, before + c.stolen) << "no cap at full health";
    }
}

TEST(Role2, TheSkillAddsItsBoostsForItsLengthAndTakesOnlyThoseBack) {
    World w(1);
    Player_role02& p = *w.p;
    ASSERT_FLOAT_EQ(p.skillingTime, 15.f);
    const float range = p.attackRange;
    p.skillBtn = true;
    p.attackBtn = true;  // the swing and the skill start together: neither waits
    w.h.step();
    EXPECT_TRUE(p.attacking);
    EXPECT_TRUE(p.skilling);
    EXPECT_TRUE(p.ghost->activeSelf());
    EXPECT_FLOAT_EQ(p.attackRange, range + 0.5f);
    EXPECT_FLOAT_EQ(p.attackBuff, 0.3f);
    EXPECT_FLOAT_EQ(p.attackSpeedBuff, 0.3f);
    EXPECT_FLOAT_EQ(p.speedBuff, 0.15f);
    p.attackBuff += 0.1f;  // a potion taken during the skill
    w.h.stepSeconds(15.05f);
    EXPECT_FALSE(p.skilling);
    EXPECT_FALSE(p.ghost->activeSelf());
    EXPECT_FLOAT_EQ(p.attackRange, range);
    EXPECT_NEAR(p.attackBuff, 0.1f, 1e-6f);
    EXPECT_NEAR(p.attackSpeedBuff, 0.f, 1e-6f);
    EXPECT_NEAR(p.speedBuff, 0.f, 1e-6f);
    EXPECT_FALSE(p.isSkill);
    w.h.stepSeconds(p.noSkillTime);
    EXPECT_TRUE(p.isSkill);
    EXPECT_FLOAT_EQ(KeyboardControl::instance->skillTime, p.noSkillTime + p.skillingTime);
}

TEST(Role2, HerSpiritTurnsWithHerAndIsNotTurnedBackAgain) {
    World w(1);
    w.p->skillBtn = true;
    w.h.input.setKey(Key::Left, true);
    w.h.step(3);
    EXPECT_EQ(w.p->transform().localScale().x, -1.f);
    EXPECT_EQ(w.p->x_direction, -1);
    EXPECT_EQ(w.p->ghost->transform().localScale().x, w.p->ghost->transform().localScale().y)
        << "a child mirrored with its parent would face backwards";
}

}  // namespace
}  // namespace lf
