// Spawn points: intervals, start seconds, caps shared by every point, ghosts only at night,
// and the boss point's waves.
#include "enemies/enemy_point.hpp"

#include <gtest/gtest.h>

#include "content/values/difficulty_values.hpp"
#include "enemies/boss_point.hpp"
#include "enemies/enemy_ghost.hpp"
#include "enemies/enemy_zombie.hpp"
#include "enemy_world.hpp"

namespace lf {
namespace {

using test::EnemyWorld;

// A run whose player stands far away, with `points` spawn points near the origin. Only the
// zombie gate is open unless a test opens another.
struct SpawnWorld {
    std::vector<EnemyPoint*> points;
    EnemyWorld w;
    explicit SpawnWorld(int count = 1)
        : w({200.f, 200.f}, [this, count](Scene& s) {
              for (int i = 0; i < count; ++i) {
                  GameObject& o = s.createObject("Point");
                  o.transform().setPosition({float(i) * 10.f, 0.f});
                  points.push_back(&o.addComponent<EnemyPoint>());
              }
          }) {
        w.gm->zombieTime2 = w.gm->zombieGeneratingNode = 0.f;
        w.gm->witchTime2 = 0.f;
        w.gm->ghostTime2 = 0.f;
        w.gm->stoneTime2 = 0.f;
    }
    // Seconds until the live zombie count reaches n (or -1 within the limit).
    float secondsUntil(const float& count, float n, float limit) {
        float t = 0.f;
        const float dt = 1.f / 60.f;
        while (count < n && t < limit) {
            w.h.step(1, dt);
            t += dt;
        }
        return count >= n ? t : -1.f;
    }
};

TEST(EnemyPoint, WaitsTheIntervalOverTheSpawnSpeedPlusOne) {
    struct Row {
        float speed;
        float interval;
    };
    for (Row r : {Row{2.f, 3.f}, Row{1.2f, 4.f / 1.2f + 1.f}, Row{1.f, 5.f}}) {
        SpawnWorld s;
        s.points[0]->zombieTime = 4.f;
        s.w.gm->enemyGenerateSpeed = r.speed;
        float first = s.secondsUntil(s.w.gm->zombieNum, 1.f, 20.f);
        EXPECT_NEAR(first, r.interval, 0.05f) << "speed " << r.speed;
        float second = s.secondsUntil(s.w.gm->zombieNum, 2.f, 20.f);
        EXPECT_NEAR(second, r.interval, 0.05f) << "speed " << r.speed;
    }
}

TEST(EnemyPoint, PlacesATakenEnemyNearThePointWithFreshStats) {
    SpawnWorld s;
    s.w.gm->zombieBaseHealth = 44.f;
    s.w.gm->zombieBaseAttack = 21.f;
    s.w.gm->zombieBaseSpeed = 1.5f;
    s.w.gm->zombieBaseExp = 12.f;
    s.w.h.store.setFloat("D_EnemyAttack", 0.4f);
    s.w.h.store.setFloat("D_EnemySpeed", 0.2f);
    ASSERT_GT(s.secondsUntil(s.w.gm->zombieNum, 1.f, 10.f), 0.f);
    EXPECT_EQ(s.w.pools->zombiePool->countActive(), 1);
    Vec2 off = s.points[0]->randomPoint;
    EXPECT_LE(std::fabs(off.x), 2.f);
    EXPECT_LE(std::fabs(off.y), 2.f);
    // The one zombie there is; its first frame has run since and written the same values.
    std::vector<GameObject*> enemies;
    s.w.scene().findAllWithTag("Enemy", enemies);
    ASSERT_EQ(enemies.size(), 1u);
    auto* z = enemies[0]->getComponent<EnemyZombie>();
    EXPECT_FLOAT_EQ(z->health, 44.f);
    EXPECT_FLOAT_EQ(z->attackPower, 21.f * 1.4f);
    EXPECT_FLOAT_EQ(z->speed, 1.8f);
    EXPECT_FLOAT_EQ(z->exp, 12.f);
}

TEST(EnemyPoint, AtTheCapTheTimerStandsUntilAZombieDies) {
    SpawnWorld s;
    s.points[0]->zombieTime = 4.f;  // 5 s at spawn speed 1
    s.w.gm->zombieNumMax = 1.f;
    s.w.h.stepSeconds(2.f);
    const float held = s.points[0]->timer1;
    EXPECT_NEAR(held, 2.f, 0.05f);
    s.w.gm->zombieNum = 1.f;  // the cap is reached elsewhere
    s.w.h.stepSeconds(6.f);
    EXPECT_FLOAT_EQ(s.points[0]->timer1, held);
    EXPECT_EQ(s.w.pools->zombiePool->countAll(), 0);
    // One dies: the gate opens and the timer goes on from where it stood.
    s.w.gm->zombieNum = 0.f;
    EXPECT_NEAR(s.secondsUntil(s.w.gm->zombieNum, 1.f, 10.f), 5.f - held, 0.05f);
}

TEST(EnemyPoint, TheCapHoldsOverEveryPoint) {
    SpawnWorld s(3);
    s.w.gm->zombieNumMax = 2.f;
    for (EnemyPoint* p : s.points) p->zombieTime = 0.f;  // one a second at each point
    s.w.h.stepSeconds(5.f);
    EXPECT_FLOAT_EQ(s.w.gm->zombieNum, 2.f);
    EXPECT_EQ(s.w.pools->zombiePool->countActive(), 2);
}

TEST(EnemyPoint, BeforeItsStartSecondAKindsTimerStaysAtZero) {
    SpawnWorld s(2);
    s.w.gm->zombieGeneratingNode = 10.f;
    s.w.gm->witchGeneratingNode = 10.f;
    s.w.gm->stoneGeneratingNode = 10.f;
    for (EnemyPoint* p : s.points) p->timer1 = 0.f;  // the fixture's first frame had it open
    s.w.h.stepSeconds(6.f);
    for (EnemyPoint* p : s.points) {
        EXPECT_FLOAT_EQ(p->timer1, 0.f);
        EXPECT_FLOAT_EQ(p->timer2, 0.f);
        EXPECT_FLOAT_EQ(p->timer4, 0.f);
    }
    EXPECT_FLOAT_EQ(s.w.gm->zombieNum, 0.f);
    // The run manager's counter reaches the node: spawning starts.
    s.w.gm->zombieTime2 = 10.f;
    EXPECT_GT(s.secondsUntil(s.w.gm->zombieNum, 1.f, 10.f), 0.f);
}

TEST(EnemyPoint, GhostsComeOnlyAtNightAndTheirTimerWaitsByDay) {
    SpawnWorld s;
    s.w.gm->zombieNumMax = 0.f;
    s.w.gm->ghostGeneratingNode = 0.f;
    s.points[0]->ghostTime = 2.f;  // 3 s
    s.w.h.stepSeconds(10.f);
    EXPECT_FLOAT_EQ(s.w.gm->ghostNum, 0.f);
    EXPECT_FLOAT_EQ(s.points[0]->timer3, 0.f);
    s.w.setNight(true);
    s.w.h.stepSeconds(2.f);
    s.w.setNight(false);
    float held = s.points[0]->timer3;
    EXPECT_NEAR(held, 2.f, 0.05f);
    s.w.h.stepSeconds(5.f);
    EXPECT_FLOAT_EQ(s.points[0]->timer3, held);
    s.w.setNight(true);
    float t = s.secondsUntil(s.w.gm->ghostNum, 1.f, 5.f);
    EXPECT_NEAR(t, 1.f, 0.05f);
    EXPECT_EQ(s.w.pools->ghostPool->countActive(), 1);
}

TEST(BossPoint, EveryWaveBringsTheNextWholeNumberOfBrides) {
    struct Row {
        float brideNum;
        int perWave;
    };
    static const Template bride{"Bride", [](GameObject& o) { o.setTag("Boss"); }};
    for (Row r : {Row{1.5f, 2}, Row{0.f, 0}, Row{1.f, 1}, Row{3.f, 3}}) {
        BossPoint* boss = nullptr;
        EnemyWorld w({200.f, 200.f}, [&](Scene& s) {
            boss = &buildBossPoint(s, {5.f, 5.f});
            boss->boss = {&bride};
            boss->brideTime = 2.f;
        });
        w.gm->brideNum = r.brideNum;
        w.gm->brideGeneratingNode = 60.f;
        w.gm->brideTime1 = 0.f;
        w.h.stepSeconds(5.f);
        EXPECT_EQ(boss->transform().childCount(), 0u);
        w.gm->brideTime1 = 60.f;
        w.h.stepSeconds(2.05f);
        EXPECT_EQ(boss->transform().childCount(), std::size_t(r.perWave));
        // Earlier waves stay; another comes after brideTime.
        w.h.stepSeconds(2.02f);
        EXPECT_EQ(boss->transform().childCount(), std::size_t(2 * r.perWave));
        for (Transform* c : boss->transform().children()) {
            Vec2 d = c->position() - Vec2{5.f, 5.f};
            EXPECT_LE(std::fabs(d.x), 1.f);
            EXPECT_LE(std::fabs(d.y), 1.f);
        }
    }
}

// Waves of brides gather while nobody kills them: in a custom run no wave brings one beyond
// the most alive at once, in any other run every wave comes whole.
TEST(BossPoint, ACustomRunsWavesStopAtTheMostBridesAlive) {
    static const Template bride{"Bride", [](GameObject& o) { o.setTag("Boss"); }};
    const int most = difficulty_values::kMaxLiveBrides;
    for (int difficulty : {difficulty_values::kCustom, 3}) {
        SCOPED_TRACE(difficulty);
        BossPoint* boss = nullptr;
        EnemyWorld w({200.f, 200.f}, [&](Scene& s) {
            boss = &buildBossPoint(s, {5.f, 5.f});
            boss->boss = {&bride};
            boss->brideTime = 1.f;
        });
        w.gm->difficultyNum = difficulty;
        w.gm->brideNum = 3.f;
        w.gm->brideTime1 = w.gm->brideGeneratingNode;
        w.h.stepSeconds(4.1f);  // four waves of three
        const int custom = difficulty == difficulty_values::kCustom;
        EXPECT_EQ(int(boss->transform().childCount()), custom ? most : 12);
        if (!custom) continue;
        boss->transform().child(0)->gameObject().destroy();
        w.h.stepSeconds(1.05f);
        EXPECT_EQ(int(boss->transform().childCount()), most) << "one killed, one comes";
    }
}

TEST(BossPoint, WithoutABrideTemplateWavesComeEmpty) {
    BossPoint* boss = nullptr;
    EnemyWorld w({200.f, 200.f}, [&](Scene& s) {
        boss = &buildBossPoint(s, {0.f, 0.f});
        boss->boss.clear();
    });
    w.gm->brideTime1 = w.gm->brideGeneratingNode;
    boss->brideTime = 1.f;
    w.h.stepSeconds(3.f);
    EXPECT_EQ(boss->transform().childCount(), 0u);
    EXPECT_LT(boss->timer1, 1.f);  // the wave timer still runs and resets
}

}  // namespace
}  // namespace lf
