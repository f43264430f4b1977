// A kill's bookkeeping and the way back to the pool, and the contact damage enemies deal.
#include <gtest/gtest.h>

#include "content/values/layers.hpp"
#include "core/enemy_kinds.hpp"
#include "enemies/enemy_ghost.hpp"
#include "enemies/enemy_stone.hpp"
#include "enemies/enemy_witch.hpp"
#include "enemies/enemy_zombie.hpp"
#include "enemy_world.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace lf {
namespace {

using test::EnemyWorld;
namespace ev = enemy_values;

// Takes an enemy of a kind from its pool as a spawner does and lets its first frame run.
template <class Kind>
Kind& spawn(EnemyWorld& w, ObjectPool& pool, Vec2 at) {
    // Placed before the step, so the enemy's first frame already runs at its spot; that step also
    // moves the rest of the world on by one frame. Kind must be a component the pool's objects
    // carry.
    GameObject* o = pool.get();
    o->transform().setPosition(at);
    w.h.step();
    return *o->getComponent<Kind>();
}

// Kills an enemy and runs its death clip to the end.
void kill(EnemyWorld& w, Enemy& e) {
    // Type 2 damage passes armour by, so health + 100 kills whatever the defence. A witch takes
    // half of it, (h + 100) / 2, which is enough up to 100 health.
    e.EnemyHurt(e.health + 100.f, 2);
    w.h.stepSeconds(ev::kDeathLength + 0.1f);
}

TEST(EnemyDeath, CountsTheKillPaysExperienceAndGoesBackToItsPoolOnce) {
    EnemyWorld w({-50.f, 0.f});
    w.gm->zombieNum = 1.f;
    w.player->addExp = 0.2f;
    auto& z = spawn<EnemyZombie>(w, *w.pools->zombiePool, {0.f, 0.f});
    z.exp = 10.f;
    ASSERT_EQ(w.pools->zombiePool->countActive(), 1);
    kill(w, z);
    EXPECT_EQ(w.gm->killNumber, 1);
    // Experience is the enemy's exp raised by the player's bonus: 10 * (1 + 0.2) = 12.
    EXPECT_FLOAT_EQ(w.player->currentExp, 12.f);
    EXPECT_FLOAT_EQ(w.gm->zombieNum, 0.f);
    EXPECT_FALSE(z.gameObject().activeSelf());
    EXPECT_EQ(w.pools->zombiePool->countInactive(), 1);
    EXPECT_TRUE(z.coll->enabled());  // switched back on for its next life
    // Time passing, or the clip's end being called again, pays nothing more.
    w.h.stepSeconds(1.f);
    z.Death();
    EXPECT_EQ(w.gm->killNumber, 1);
    EXPECT_FLOAT_EQ(w.gm->zombieNum, 0.f);
    EXPECT_EQ(w.pools->zombiePool->releaseErrors(), 0);
    EXPECT_EQ(w.pools->zombiePool->countInactive(), 1);
}

TEST(EnemyDeath, TheHardestStageCutsKillExperience) {
    EnemyWorld w({-50.f, 0.f});
    w.gm->expReduction = true;
    w.player->addExp = 0.2f;
    auto& z = spawn<EnemyZombie>(w, *w.pools->zombiePool, {0.f, 0.f});
    z.exp = 10.f;
    kill(w, z);
    // The same kill without the reduction pays 12; the reduction leaves 0.6 of it, which is 7.2.
    EXPECT_NEAR(w.player->currentExp, 7.2f, 1e-5f);
}

TEST(EnemyDeath, TreasureZeroGrowsWithEveryKillAndNoOtherTreasureDoes) {
    for (int treasure : {0, 4}) {
        EnemyWorld w({-50.f, 0.f});
        // The key is written after the world is built, so it has to be read later than that. Two
        // kills with treasure 0 give 20 + 1 + 1 = 22.
        w.h.store.setInt("Treasure", treasure);
        w.treasure->attackPower_Treasure00 = 20.f;
        kill(w, spawn<EnemyZombie>(w, *w.pools->zombiePool, {0.f, 0.f}));
        kill(w, spawn<EnemyZombie>(w, *w.pools->zombiePool, {0.f, 0.f}));
        EXPECT_FLOAT_EQ(w.treasure->attackPower_Treasure00, treasure == 0 ? 22.f : 20.f);
    }
}

TEST(EnemyDeath, AKillWithinTheLightningMarkFeedsTheBolt) {
    EnemyWorld w({-50.f, 0.f});
    auto& a = spawn<EnemyZombie>(w, *w.pools->zombiePool, {0.f, 0.f});
    auto& b = spawn<EnemyZombie>(w, *w.pools->zombiePool, {0.f, 4.f});
    for (Enemy* e : {&a, &b}) {
        // Both marks start together with 2 s to run. The first zombie dies within its mark and
        // adds 5; the second is struck more than 2 s later, when its mark has run out, and adds
        // nothing.
        e->injuryType = 1;
        e->injuryTypeTimer = 2.f;
    }
    kill(w, a);  // dies 0.65 s after the strike
    EXPECT_FLOAT_EQ(w.skills->additionalLightningPower, 5.f);
    w.h.stepSeconds(2.f);
    kill(w, b);  // the mark has gone
    EXPECT_FLOAT_EQ(w.skills->additionalLightningPower, 5.f);
}

TEST(EnemyDeath, EachKindCountsItsOwnDeaths) {
    EnemyWorld w({-50.f, 0.f});
    // Each living count starts at 1 and must end at 0, so a kind that lowered another kind's count
    // would leave its own at 1.
    w.gm->stoneNum = w.gm->ghostNum = w.gm->witchNum = 1.f;
    kill(w, spawn<EnemyStone>(w, *w.pools->stonePool, {0.f, 0.f}));
    kill(w, spawn<EnemyGhost>(w, *w.pools->ghostPool, {0.f, 3.f}));
    kill(w, spawn<EnemyWitch>(w, *w.pools->witchPool, {0.f, -3.f}));
    EXPECT_EQ(w.gm->killNumber, 3);
    EXPECT_FLOAT_EQ(w.gm->stoneNum, 0.f);
    EXPECT_FLOAT_EQ(w.gm->ghostNum, 0.f);
    EXPECT_FLOAT_EQ(w.gm->witchNum, 0.f);
    EXPECT_EQ(w.gm->stoneDeathNum, 1);
    EXPECT_EQ(w.gm->ghostDeathNum, 1);
    EXPECT_EQ(w.gm->witchDeathNum, 1);
    EXPECT_EQ(w.pools->stonePool->countInactive(), 1);
    EXPECT_EQ(w.pools->ghostPool->countInactive(), 1);
    EXPECT_EQ(w.pools->witchPool->countInactive(), 1);
}

TEST(EnemyDeath, AReusedEnemyStartsAliveWithTheReuseStats) {
    EnemyWorld w({-50.f, 0.f});
    // Set before spawning, so that the enemy's starting stats take them in. The health setting is
    // a fraction, 40 * (1 + 0.5) = 60, while the armour setting is a flat amount.
    w.gm->zombieBaseHealth = 40.f;
    w.gm->zombieGrowDefend = 3.f;
    w.h.store.setFloat("D_EnemyHealth", 0.5f);
    w.h.store.setFloat("D_EnemyDefend", 5.f);
    auto& z = spawn<EnemyZombie>(w, *w.pools->zombiePool, {0.f, 0.f});
    EXPECT_FLOAT_EQ(z.health, 60.f);
    EXPECT_GE(z.defend, 3.f + 1.f + 5.f);  // first frame: grown + R(1..3) + stage
    EXPECT_LE(z.defend, 3.f + 3.f + 5.f);
    kill(w, z);
    GameObject* again = w.pools->zombiePool->get();
    // The pool hands back the object just released, so z is still the one in use and the checks
    // below may go through it.
    ASSERT_EQ(again, &z.gameObject());
    // Stands for a mark left over from the last life, which ReuseStats has to clear.
    z.injuryType = 1;
    z.ReuseStats();
    w.h.step(2);
    EXPECT_FALSE(z.anim->getBool("death"));
    EXPECT_FALSE(z.IsDying());
    EXPECT_EQ(z.injuryType, 0);
    EXPECT_FLOAT_EQ(z.health, 60.f);
    EXPECT_GE(z.defend, 3.f + 0.f + 5.f);  // reuse: grown + R(0..2) + stage
    EXPECT_LE(z.defend, 3.f + 2.f + 5.f);
}

TEST(EnemyDeath, TheDeathFadeIsUndoneWhenTheEnemyIsTakenAgain) {
    EnemyWorld w({-50.f, 0.f});
    auto& z = spawn<EnemyZombie>(w, *w.pools->zombiePool, {0.f, 0.f});
    Transform& look = z.sr->transform();
    z.EnemyHurt(z.health + 1.f, 2);
    w.h.stepSeconds(ev::kDeathLength * 0.6f);
    EXPECT_LT(z.sr->tint.a, 160);
    EXPECT_LT(look.localScale().y, 0.9f);
    // Together with the 0.6 of a clip already run, this passes the clip's end, so the enemy is
    // back in the pool before it is taken again.
    w.h.stepSeconds(ev::kDeathLength);
    ASSERT_FALSE(z.gameObject().activeSelf());
    w.pools->zombiePool->get();
    z.ReuseStats();  // as a spawner does
    w.h.step();
    EXPECT_EQ(z.sr->tint.a, 255);
    EXPECT_GT(look.localScale().y, 0.9f);
}

TEST(EnemyDeath, FirstFrameAndReuseArmourDrawsPerKind) {
    struct Row {
        int kind;
        float lo, hi;        // first frame, without grown armour
        float reLo, reHi;    // on reuse, without grown armour
        bool firstHasGrown;  // a fresh stone has none
    };
    const Row rows[] = {{0, 1, 3, 0, 2, true},
                        {1, 2, 4, 2, 4, true},
                        {2, 0, 2, 1, 3, true},
                        {3, 15, 20, 15, 20, false}};
    for (const Row& r : rows) {
        // A new world per row starts with unused pools, so round 0 meets a fresh enemy; the
        // release at the end of each round lets the next one reuse it.
        EnemyWorld w({-50.f, 0.f});
        // Grown armour of 100 dwarfs the draws, so it shows clearly whether it was added: a fresh
        // stone falls in 15 to 20, a reused one in 115 to 120.
        w.gm->zombieGrowDefend = w.gm->witchGrowDefend = w.gm->ghostGrowDefend =
            w.gm->stoneGrowDefend = 100.f;
        ObjectPool* pools[] = {w.pools->zombiePool.get(), w.pools->witchPool.get(),
                               w.pools->ghostPool.get(), w.pools->stonePool.get()};
        // The armour is drawn at random, so one round proves little; the eleven after the first
        // sample the reuse range.
        for (int round = 0; round < 12; ++round) {
            GameObject* o = pools[r.kind]->get();
            w.h.step();
            auto* e = o->getComponent<Enemy>();
            bool fresh = round == 0;
            float grown = fresh && !r.firstHasGrown ? 0.f : 100.f;
            if (!fresh) {
                e->ReuseStats();
            }
            float lo = fresh ? r.lo : r.reLo, hi = fresh ? r.hi : r.reHi;
            EXPECT_GE(e->defend, grown + lo) << "kind " << r.kind;
            EXPECT_LE(e->defend, grown + hi) << "kind " << r.kind;
            EXPECT_EQ(e->defend, std::floor(e->defend));
            pools[r.kind]->release(o);
        }
    }
}

// Each kind takes its stats from its own fields, fresh and when taken again from its pool.
TEST(EnemyDeath, EachKindStartsFromItsOwnBaseValues) {
    EnemyWorld w({-50.f, 0.f});
    Globalmanager& gm = *w.gm;
    for (const EnemyKindFields& k : kEnemyKinds) {
        // The kind's number makes each value its own: a kind numbered 2 gets 102, 202, 1.25 and
        // 302. A stat read from another kind's field therefore shows. Dividing by 8 keeps the
        // speeds exact in floating point.
        const float n = float(k.kind);
        gm.*k.baseHealth = 100.f + n;
        gm.*k.baseAttack = 200.f + n;
        gm.*k.baseSpeed = 1.f + n / 8.f;
        gm.*k.baseExp = 300.f + n;
    }
    const struct {
        EnemyKind kind;
        ObjectPool* pool;
    } kinds[] = {{EnemyKind::Zombie, w.pools->zombiePool.get()},
                 {EnemyKind::Witch, w.pools->witchPool.get()},
                 {EnemyKind::Ghost, w.pools->ghostPool.get()},
                 {EnemyKind::Stone, w.pools->stonePool.get()}};
    for (const auto& c : kinds) {
        const EnemyKindFields& k = enemyKind(c.kind);
        SCOPED_TRACE(k.name);
        for (bool fresh : {true, false}) {
            GameObject* o = c.pool->get();
            w.h.step();
            auto* e = o->getComponent<Enemy>();
            if (!fresh) {
                // Cleared first, so the values checked after ReuseStats cannot be left over from
                // the fresh pass.
                e->health = e->attackPower = e->speed = e->exp = 0.f;
                e->ReuseStats();
            }
            EXPECT_FLOAT_EQ(e->health, gm.*k.baseHealth);
            EXPECT_FLOAT_EQ(e->attackPower, gm.*k.baseAttack);
            EXPECT_FLOAT_EQ(e->speed, gm.*k.baseSpeed);
            EXPECT_FLOAT_EQ(e->exp, gm.*k.baseExp);
            c.pool->release(o);
        }
    }
}

TEST(EnemyContact, TouchingThePlayerHurtsOnceWithTheNightBonus) {
    EnemyWorld w({0.f, 0.f});
    w.gm->enemy_NgihtAttack = 0.1f;
    w.player->holdStill = true;
    w.player->duration = 5.f;
    auto& z = spawn<EnemyZombie>(w, *w.pools->zombiePool, {1.5f, 0.f});
    z.attackPower = 20.f;
    z.speed = 3.f;
    const float before = w.player->currentHealth;
    // Stops at the first loss, after at most 120 frames, so what is measured is one touch: 20 * (1
    // + 0.1) = 22.
    for (int i = 0; i < 120 && w.player->currentHealth == before; ++i) w.h.step();
    EXPECT_NEAR(before - w.player->currentHealth, 22.f, 1e-3f);
    // Keep the pair touching (undo the player's blink before the next step) and end the
    // player's lockout: pressing on does not hurt again, only a new touch would.
    w.scene().physics().setLayerCollision(layers::kPlayer, layers::kEnemy, true);
    w.player->isHurt = false;
    const float after = w.player->currentHealth;
    w.h.stepSeconds(1.f);
    EXPECT_FLOAT_EQ(w.player->currentHealth, after);
    // Without this, unchanged health could just mean that the zombie had drifted away; within 0.8
    // units it is still pressing on the player.
    EXPECT_LT(Vec2::distance(z.transform().position(), w.player->transform().position()), 0.8f);
}

}  // namespace
}  // namespace lf
