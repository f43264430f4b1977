// The walkers: facing, speed with slows and hides, stun, the ghost's layer switch and
// danger sign, and the drifting smoke.
#include <gtest/gtest.h>

#include "content/values/layers.hpp"
#include "enemies/enemy_ghost.hpp"
#include "enemies/enemy_stone.hpp"
#include "enemies/enemy_zombie.hpp"
#include "enemies/smoke_ctrl.hpp"
#include "enemy_world.hpp"

namespace lf {
namespace {

using test::EnemyWorld;
namespace ev = enemy_values;

// How far an enemy walks in `seconds` toward a player far to its right.
float walked(EnemyWorld& w, Enemy& e, float seconds) {
    float x0 = e.transform().position().x;
    w.h.stepSeconds(seconds, 0.02f);  // one physics step per frame
    // Signed along x: walking left gives a negative result, which the stun test relies on.
    return e.transform().position().x - x0;
}

TEST(EnemyWalker, FacesThePlayerAndFacesLeftWhenLevelWithIt) {
    struct Row {
        float playerX;
        float scale;
    };
    for (Row r : {Row{5.f, 1.f}, Row{-5.f, -1.f}, Row{0.f, -1.f}}) {
        // The player stands 8 units higher, so the bodies stay apart while x alone decides the
        // facing. An equal x counts as left.
        EnemyWorld w({r.playerX, 8.f});
        auto& z = w.make<EnemyZombie>(enemyTemplates().zombie, {0.f, 0.f});
        w.h.step(3);
        EXPECT_EQ(z.transform().localScale().x, r.scale) << r.playerX;
        EXPECT_EQ(z.direction, int(r.scale));
    }
}

TEST(EnemyWalker, WalksAtItsSpeedLessTheSlow) {
    struct Row {
        float speed, deBuff, perSecond;
    };
    // The slow is a fraction taken off the speed: 2 * (1 - 0.5) = 1, and 2 * (1 - 0.99) = 0.02.
    for (Row r : {Row{2.f, 0.f, 2.f}, Row{2.f, 0.5f, 1.f}, Row{2.f, 0.99f, 0.02f}}) {
        EnemyWorld w({100.f, 0.f});
        auto& z = w.make<EnemyZombie>(enemyTemplates().zombie, {0.f, 0.f});
        z.speed = r.speed;
        z.speedDeBuff = r.deBuff;
        // The tolerance is a fixed 0.01 plus 2 percent. For the slowest row that allows about
        // 0.0096 to 0.0304, so a walker that has stopped altogether still fails.
        EXPECT_NEAR(walked(w, z, 1.f), r.perSecond, 0.01f + r.perSecond * 0.02f) << r.deBuff;
    }
}

TEST(EnemyWalker, LandsOnThePlayerRatherThanOvershooting) {
    EnemyWorld w({1.f, 0.5f});
    // With its collider on, the player's body would keep the stone from reaching the exact spot.
    w.player->coll->setEnabled(false);
    auto& s = w.make<EnemyStone>(enemyTemplates().stone, {0.f, 0.f});
    // The distance is about 1.12 units, covered in little over 0.1 s. The rest of the half second
    // shows that the stone stays there, where a fixed stride of 0.2 per physics step would keep
    // jumping past.
    s.speed = 10.f;
    w.h.stepSeconds(0.5f);
    EXPECT_NEAR(s.transform().position().x, 1.f, 1e-3f);
    EXPECT_NEAR(s.transform().position().y, 0.5f, 1e-3f);
}

TEST(EnemyWalker, AStunnedWalkerIsPushedBackInsteadOfWalking) {
    EnemyWorld w({-100.f, 0.f});
    auto& z = w.make<EnemyZombie>(enemyTemplates().zombie, {0.f, 0.f});
    z.speed = 1.f;
    z.EnemyHurt(1.f, 1);
    // The player is on the left, so the push goes right: 0.2 s at 2 units per second is about 0.4.
    float during = walked(w, z, 0.2f);
    EXPECT_GT(during, 0.3f);  // away from the player, at the knock-back's 2 units/s
    // Lets the push and the stun run out before the walk back is measured.
    w.h.stepSeconds(0.1f, 0.02f);
    // At speed 1 a full second to the left gives about -1.
    EXPECT_LT(walked(w, z, 1.f), -0.9f);  // walking at it again
}

TEST(EnemyGhost, HidingSpeedsUpAndLetsTheCrowdPassThrough) {
    EnemyWorld w({100.f, 0.f});
    auto& g = w.make<EnemyGhost>(enemyTemplates().ghost, {0.f, 0.f});
    g.speed = 2.f;
    g.hideTime = 1.f;
    PhysicsWorld& ph = w.scene().physics();
    g.EnemyHide();
    // The switch acts on the enemy layer as a whole, so one hiding ghost lets all enemies in the
    // scene pass through each other.
    EXPECT_FALSE(ph.layersCollide(layers::kEnemy, layers::kEnemy));
    EXPECT_TRUE(g.IsHiding());
    // Hiding multiplies speed by 1.3: 2 * 1.3 = 2.6, or 1.3 units in half a second.
    EXPECT_NEAR(walked(w, g, 0.5f), 1.3f, 0.04f);  // 2.6 units per second
    // Brings the time since the hide to 1.05 s, just past hideTime.
    w.h.stepSeconds(0.55f);
    EXPECT_TRUE(ph.layersCollide(layers::kEnemy, layers::kEnemy));
    EXPECT_FLOAT_EQ(g.addSpeed, 1.f);
    EXPECT_NEAR(walked(w, g, 0.5f), 1.f, 0.04f);
}

TEST(EnemyGhost, ItsFloatClipHidesItOnceACycle) {
    EnemyWorld w({100.f, 0.f});
    auto& g = w.make<EnemyGhost>(enemyTemplates().ghost, {0.f, 0.f});
    w.h.stepSeconds(ev::kGhostHideAt - 0.1f);
    EXPECT_FALSE(g.IsHiding());
    w.h.stepSeconds(0.2f);
    EXPECT_TRUE(g.IsHiding());
    EXPECT_FALSE(w.scene().physics().layersCollide(layers::kEnemy, layers::kEnemy));
    // The hide began up to 0.1 s before the last check, so one more hideTime is enough to end it.
    w.h.stepSeconds(g.hideTime);
    EXPECT_FALSE(g.IsHiding());
    EXPECT_TRUE(w.scene().physics().layersCollide(layers::kEnemy, layers::kEnemy));
}

TEST(EnemyGhost, TheFirstHideToEndLetsEveryoneCollideAgain) {
    EnemyWorld w({100.f, 0.f});
    auto& a = w.make<EnemyGhost>(enemyTemplates().ghost, {0.f, 0.f});
    auto& b = w.make<EnemyGhost>(enemyTemplates().ghost, {0.f, 3.f});
    a.hideTime = 0.5f;
    b.hideTime = 2.f;
    a.EnemyHide();
    b.EnemyHide();
    w.h.stepSeconds(0.6f);
    // The layer switch is shared and keeps no count of hiders, so the end of a's hide at 0.5 s
    // turns it back on although b hides until 2 s. The speed factor belongs to each ghost.
    EXPECT_TRUE(w.scene().physics().layersCollide(layers::kEnemy, layers::kEnemy));
    EXPECT_FLOAT_EQ(b.addSpeed, 1.3f);  // b still hurries until its own end
}

TEST(EnemyGhost, AGhostLeavingMidHideSwitchesTheCrowdBackOn) {
    for (bool destroyed : {false, true}) {
        EnemyWorld w({100.f, 0.f});
        // The ghost is taken from the pool directly and not by a spawn point, so the live count is
        // set by hand.
        w.gm->ghostNum = 1.f;
        GameObject* o = w.pools->ghostPool->get();
        w.h.step();
        auto* g = o->getComponent<EnemyGhost>();
        // A long hide keeps its normal end from switching collisions back on before the ghost
        // leaves.
        g->hideTime = 10.f;
        g->EnemyHide();
        ASSERT_FALSE(w.scene().physics().layersCollide(layers::kEnemy, layers::kEnemy));
        if (destroyed) {
            o->destroy();
            w.h.step();
        } else {
            g->EnemyHurt(1e6f, 2);  // dies, and its death ending gives it back to the pool
            w.h.stepSeconds(ev::kDeathLength + 0.1f);
            ASSERT_FALSE(o->activeSelf());
            // The pooled object will be used again, so its hide state has to be reset along with
            // the layer switch.
            EXPECT_FLOAT_EQ(g->addSpeed, 1.f);
            EXPECT_FALSE(g->IsHiding());
        }
        EXPECT_TRUE(w.scene().physics().layersCollide(layers::kEnemy, layers::kEnemy));
    }
}

TEST(EnemyGhost, ShowsTheDangerSignNearThePlayerAndTakesItAwayWhenGone) {
    EnemyWorld w({0.f, 0.f});
    auto& g = w.make<EnemyGhost>(enemyTemplates().ghost, {20.f, 0.f});
    // At speed 0 the ghost moves just where the test puts it.
    g.speed = 0.f;
    GameObject* sign = w.player->playerDangerCheck;
    w.h.step(3);
    EXPECT_FALSE(sign->activeSelf());
    g.transform().setPosition({ev::kGhostWarningRadius - 0.5f, 0.f});
    w.h.step(3);
    EXPECT_TRUE(sign->activeSelf());
    g.transform().setPosition({20.f, 0.f});
    w.h.step(3);
    EXPECT_FALSE(sign->activeSelf());
    // Dying next to the player: the sign goes with the ghost.
    g.transform().setPosition({1.5f, 0.f});
    w.h.step(3);
    ASSERT_TRUE(sign->activeSelf());
    // No frame runs before the next check: the sign must go during the deactivation itself, since
    // an inactive ghost gets no further frame to hide it.
    g.gameObject().setActive(false);
    EXPECT_FALSE(sign->activeSelf());
}

TEST(SmokeCtrl, DriftsBetweenItsMarkersAndTurnsPastThem) {
    EnemyWorld w({100.f, 100.f});
    SmokeCtrl* smoke = nullptr;
    w.scene().build([&] { smoke = &buildSmoke(w.scene(), -1.f, 1.f, 0.f, 0.f, 1); });
    smoke->speed = 2.f;
    // From 0 at speed 2 the smoke passes the right marker at about 0.5 s, so by 0.75 s it has
    // turned and is near 0.5.
    w.h.stepSeconds(0.75f);
    EXPECT_FLOAT_EQ(smoke->left_x, -1.f);
    EXPECT_FLOAT_EQ(smoke->right_x, 1.f);
    EXPECT_EQ(w.scene().find("SmokeLeft"), nullptr);  // the markers have served
    EXPECT_EQ(smoke->face, -1);
    // It reaches the left marker after about 0.75 s of this and is heading right again at the end.
    w.h.stepSeconds(1.5f);
    EXPECT_EQ(smoke->face, 1);
    float x = smoke->transform().position().x;
    // The bounds are wider than the markers because the smoke turns after passing them.
    EXPECT_GT(x, -1.6f);
    EXPECT_LT(x, 1.6f);
}

TEST(SmokeCtrl, StandsStillBetweenItsMarkersWithNoFacing) {
    EnemyWorld w({100.f, 100.f});
    SmokeCtrl* smoke = nullptr;
    // The last argument is the starting facing. With 0 there is no direction to drift in, so the
    // smoke stays at its starting x of 0.3.
    w.scene().build([&] { smoke = &buildSmoke(w.scene(), -1.f, 1.f, 0.f, 0.3f, 0); });
    w.h.stepSeconds(1.f);
    EXPECT_FLOAT_EQ(smoke->transform().position().x, 0.3f);
}

}  // namespace
}  // namespace lf
