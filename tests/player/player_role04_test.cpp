// Role 4 in play: every third hit doubled (every fourth with the treasure weapon), counted
// by hits not swings; the lightning burst and its power by level; standing still through the
// skill with the swing held back (no passive step: role_passive_test.cpp).
#include "player/player_role04.hpp"

#include <gtest/gtest.h>

#include "role_world.hpp"

namespace lf {
namespace {

using World = test::RoleWorld<Player_role04>;

// Each case gets its own world, so the hit count starts afresh. With treasure 999 a hit costs 10
// and the third costs 20; with treasure 0 a hit costs 20 and the fourth costs 40. The fifth swing
// shows that the count starts over after a doubled hit.
TEST(Role4, EveryThirdHitIsDoubledOrEveryFourthWithTheTreasureWeapon) {
    struct Case {
        int treasure;
        float hits[5];
    } cases[] = {{999, {10.f, 10.f, 20.f, 10.f, 10.f}}, {0, {20.f, 20.f, 20.f, 40.f, 20.f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.treasure);
        World w(3, c.treasure);
        Enemy& z = w.zombieAt(w.inFront());
        for (float hit : c.hits) {
            w.p->transform().setPosition({});  // back from the last hit's recoil
            const float before = z.health;
            w.swing();
            EXPECT_FLOAT_EQ(before - z.health, hit);
        }
    }
}

TEST(Role4, ASwingThroughThreeEnemiesDoublesOnTheThird) {
    World w(3);
    Enemy& a = w.zombieAt(w.inFront(0.7f) + Vec2{0.f, 0.3f});
    Enemy& b = w.zombieAt(w.inFront(0.9f));
    Enemy& c = w.zombieAt(w.inFront(0.7f) + Vec2{0.f, -0.3f});
    w.swing();
    // Which enemy is struck first does not matter here, so the losses are added up: one swing must
    // cost 10 + 10 + 20 = 40 in total.
    float lost = (1000.f - a.health) + (1000.f - b.health) + (1000.f - c.health);
    EXPECT_FLOAT_EQ(lost, 10.f + 10.f + 20.f);
    // The third hit has put the counter back to 0.
    EXPECT_EQ(w.p->attackNum, 0);
}

TEST(Role4, TheBurstHitsEveryoneInReachForLevelTimesFivePlusFiftyAndThenGoes) {
    World w(3);
    Player_role04& p = *w.p;
    p.level = 10;
    // The three stand 1, 2.5 and 6 units away; the 2.5 one checks that the reach is not just
    // point-blank.
    Enemy& near = w.zombieAt(w.p->transform().position() + Vec2{1.f, 0.f});
    Enemy& edge = w.zombieAt(w.p->transform().position() + Vec2{0.f, 2.5f});
    Enemy& far = w.zombieAt(w.p->transform().position() + Vec2{-6.f, 0.f});
    // The key stays held, so a velocity of 0 below comes from the skill and not from a lack of
    // input.
    w.h.input.setKey(Key::Right, true);
    p.skillBtn = true;
    w.h.step(2);
    EXPECT_TRUE(p.skilling);
    EXPECT_FLOAT_EQ(p.rb->velocity().x, 0.f) << "the role stands while it calls the burst";
    p.attackBtn = true;
    w.h.stepSeconds(0.3f);
    // Level 10 gives 10 * 5 + 50 = 100 damage, so 1000 falls to 900.
    EXPECT_FLOAT_EQ(near.health, 900.f);
    EXPECT_FLOAT_EQ(edge.health, 900.f);
    EXPECT_FLOAT_EQ(far.health, 1000.f);
    EXPECT_FALSE(p.attacking) << "a press during the skill waits";
    EXPECT_TRUE(p.attackBtn);
    w.h.stepSeconds(1.f);
    EXPECT_FALSE(p.skilling);
    EXPECT_EQ(w.h.scene().find("Player04_skill"), nullptr) << "its clip ends in DestroyObj";
    // By now the swing may be under way or already done, so a cleared isAttack counts as well.
    EXPECT_TRUE(p.attacking || !p.isAttack) << "the held press swings once the skill is over";
}

}  // namespace
}  // namespace lf
