// The witch stands and throws while the player is in her area; her fire flies at where the
// player stood, hurts and pushes it, and goes back to its pool.
#include "enemies/enemy_witch.hpp"

#include <gtest/gtest.h>

#include "enemies/enemy_witch_attack.hpp"
#include "enemy_world.hpp"

namespace lf {
namespace {

using test::EnemyWorld;
namespace ev = enemy_values;

struct WitchWorld {
    EnemyWorld w;
    EnemyWitch* witch = nullptr;
    explicit WitchWorld(Vec2 playerAt, Vec2 witchAt = {0.f, 0.f}) : w(playerAt) {
        witch = &w.make<EnemyWitch>(enemyTemplates().witch, witchAt, 1000.f, 0.f);
        witch->attackSpeed = 2.f;
        witch->speed = 0.f;
        witch->attackPower = 20.f;
    }
    void movePlayer(Vec2 to) { w.player->transform().setPosition(to); }
    // Replaces the fire with one that never comes back, so every throw stays countable.
    void keepThrows() {
        static const Template inert{"Inert", {}};
        w.shots->witchAttackPool = EnemyManagerPool::MakePool(
            *w.shots, w.shots->witchAttack = &inert, w.shots->witchAttackParent);
    }
};

TEST(EnemyWitch, ThrowsEveryAttackSpeedWhileThePlayerIsInHerArea) {
    WitchWorld s({20.f, 0.f});
    s.keepThrows();
    const float dt = 1.f / 60.f;
    std::vector<float> throws;
    float t = 0.f;
    int seen = 0;
    auto run = [&](float until) {
        while (t < until - 1e-4f) {
            s.w.h.step(1, dt);
            t += dt;
            int n = s.w.shots->witchAttackPool->countAll();
            if (n > seen) throws.push_back(t);
            seen = n;
        }
    };
    s.movePlayer({3.f, 0.f});
    run(6.5f);
    s.movePlayer({20.f, 0.f});
    run(10.f);
    s.movePlayer({3.f, 0.f});
    run(12.5f);
    // The area reports the player at the first physics step after it arrives, and the frame
    // of a throw starts the next count: a frame or so later each time. Leaving resets the
    // count, so coming back at 10 gives the next throw at 12.
    ASSERT_EQ(throws.size(), 4u);
    const float expected[] = {2.f, 4.f, 6.f, 12.f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(throws[i], expected[i], 0.08f) << "throw " << i;
}

TEST(EnemyWitch, NeverWalksWhileThePlayerIsInHerArea) {
    WitchWorld s({1.f, 0.f});
    s.witch->speed = 2.f;
    while (!s.witch->isAttacking) s.w.h.step();
    const float x = s.witch->transform().position().x;
    s.w.h.stepSeconds(2.f);
    EXPECT_TRUE(s.witch->isAttacking);
    EXPECT_FLOAT_EQ(s.witch->transform().position().x, x);
    EXPECT_EQ(s.witch->transform().localScale().x, 1.f);  // but she faces the player
    s.movePlayer({-20.f, 0.f});
    s.w.h.stepSeconds(1.f);
    EXPECT_FALSE(s.witch->isAttacking);
    EXPECT_FLOAT_EQ(s.witch->timer, 0.f);
    EXPECT_LT(s.witch->transform().position().x, -1.5f);
    EXPECT_EQ(s.witch->transform().localScale().x, -1.f);
}

TEST(EnemyWitch, AFireThrownAtNightKeepsItsNightPower) {
    WitchWorld s({4.9f, 0.f});  // about 1.3 s of flight
    s.w.gm->enemy_NgihtAttack = 0.1f;
    s.w.h.stepSeconds(2.2f);
    ASSERT_EQ(s.w.shots->witchAttackPool->countActive(), 1);
    s.w.gm->enemy_NgihtAttack = 0.f;  // day breaks during the flight
    std::vector<GameObject*> fires;
    for (Transform* c : s.w.shots->witchAttackParent->children())
        if (c->gameObject().activeSelf()) fires.push_back(&c->gameObject());
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_FLOAT_EQ(fires[0]->getComponent<EnemyWitch_attack>()->attackPower, 22.f);
}

TEST(EnemyWitch, FireFromTheRightHurtsPushesLeftAndTurnsTheIdlePlayer) {
    for (bool attacking : {false, true}) {
        WitchWorld s({0.f, 0.f}, {3.f, 0.f});
        s.w.player->attacking = attacking;
        s.w.player->TurnTo(-1);
        const float before = s.w.player->currentHealth;
        s.w.h.stepSeconds(3.2f);  // a throw at 2 s, then about 0.9 s of flight
        EXPECT_NEAR(before - s.w.player->currentHealth, 20.f, 1e-3f);
        EXPECT_FLOAT_EQ(s.w.player->rb->velocity().x, -ev::kWitchFirePush);
        EXPECT_EQ(s.w.player->transform().localScale().x, attacking ? -1.f : 1.f);
        // The facing the attacks read and the danger sign turn with the picture.
        EXPECT_EQ(s.w.player->x_direction, attacking ? -1 : 1);
        EXPECT_FLOAT_EQ(s.w.player->playerDangerCheck->transform().localScale().x,
                        attacking ? -0.02f : 0.02f);
        // Back in its pool, aimed afresh next time.
        EXPECT_EQ(s.w.shots->witchAttackPool->countActive(), 0);
        EXPECT_EQ(s.w.shots->witchAttackPool->countInactive(), 1);
        auto* fire =
            s.w.shots->witchAttackParent->child(0)->gameObject().getComponent<EnemyWitch_attack>();
        EXPECT_FALSE(fire->isAttacking);
        EXPECT_FLOAT_EQ(fire->timer, 0.f);
    }
}

TEST(EnemyWitch, FireFlyingNowhereExpiresAfterFiveSeconds) {
    WitchWorld s({0.f, 0.f}, {30.f, 0.f});
    s.w.player->coll->setEnabled(false);
    GameObject* o = s.w.shots->witchAttackPool->get();
    o->transform().setPosition(s.w.player->transform().position());
    auto* fire = o->getComponent<EnemyWitch_attack>();
    s.w.h.stepSeconds(4.9f);
    EXPECT_EQ(fire->attackDirection, (Vec2{0.f, 0.f}));
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(o->transform().position(), (Vec2{0.f, 0.f}));
    s.w.h.stepSeconds(0.15f);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(s.w.shots->witchAttackPool->countInactive(), 1);
}

TEST(EnemyWitch, AWitchTakenAgainFromHerPoolHasForgottenThePlayer) {
    WitchWorld s({2.f, 0.f});
    s.w.h.stepSeconds(1.f);
    ASSERT_TRUE(s.witch->isAttacking);
    s.witch->EnemyHurt(5000.f, 6);
    s.w.h.stepSeconds(ev::kDeathLength + 0.1f);
    ASSERT_FALSE(s.witch->gameObject().activeSelf());
    GameObject* again = s.w.pools->witchPool->get();
    ASSERT_EQ(again, &s.witch->gameObject());
    again->transform().setPosition({30.f, 0.f});
    s.witch->ReuseStats();
    s.witch->speed = 1.f;
    EXPECT_FALSE(s.witch->isAttacking);
    EXPECT_FLOAT_EQ(s.witch->timer, 0.f);
    s.w.h.stepSeconds(1.f);
    EXPECT_LT(s.witch->transform().position().x, 29.5f);  // walking again
}

}  // namespace
}  // namespace lf
