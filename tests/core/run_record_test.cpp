// The run in numbers: the record's minute buckets, peak and time alive; the recorder that
// stops with the run; what the damage entry credits (only the health a hit took, the kill to
// the felling hit, burn ticks to the burn) and that each attacker names itself.
#include "core/run_record.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/run_core_fixture.hpp"
#include "enemies/enemy_world.hpp"
#include "enemies/enemy_zombie.hpp"
#include "platform/anim/animator.hpp"
#include "player/big_ghost.hpp"
#include "player/player_role01.hpp"
#include "player/player_role03.hpp"
#include "player/role_world.hpp"
#include "skills/skill_world.hpp"

namespace lf {
namespace {

namespace ev = enemy_values;

TEST(RunRecord, MinutesFallInTheirBucketsAtTheClocksEdges) {
    struct Case {
        int minute;
        int bucket;
    } cases[] = {{-1, 0},
                 {0, 0},
                 {1, 1},
                 {19, 19},
                 {20, 20},
                 {RunRecord::kMinutes - 1, RunRecord::kMinutes - 1},
                 {RunRecord::kMinutes, RunRecord::kMinutes - 1},
                 {100000, RunRecord::kMinutes - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minute);
        RunRecord r;
        r.AddKill(HitSource::Fire, c.minute);
        r.Sample(c.minute, 59, 7, 0, 0.f);
        EXPECT_EQ(r.killsInMinute(c.bucket), 1);
        EXPECT_EQ(r.levelInMinute(c.bucket), 7);
        EXPECT_EQ(r.minutesSeen(), c.bucket + 1);
        EXPECT_EQ(r.totalKills(), 1);
    }
    // The second before a minute rolls over and the one after go to neighbouring buckets.
    RunRecord r;
    r.Sample(0, 59, 3, 0, 1.f);
    r.AddKill(HitSource::Sword, 0);
    r.Sample(1, 0, 4, 0, 1.f);
    r.AddKill(HitSource::Sword, 1);
    r.AddKill(HitSource::Sword, 1);
    EXPECT_EQ(r.killsInMinute(0), 1);
    EXPECT_EQ(r.killsInMinute(1), 2);
    EXPECT_EQ(r.levelInMinute(0), 3);
    EXPECT_EQ(r.levelInMinute(1), 4);
    EXPECT_EQ(r.minutesSeen(), 2);
    EXPECT_EQ(r.clockSeconds(), 60);
    EXPECT_EQ(r.startLevel(), 3);
}

// The clock in seconds is counted wide: a minute no run reaches (a continued run's is bounded
// by the kept run's checks) holds at the int range instead of overflowing.
TEST(RunRecord, AClockBeyondAnyRunHoldsAtTheLargestCount) {
    RunRecord r;
    r.Sample(std::numeric_limits<int>::max(), 59, 1, 0, 1.f);
    EXPECT_EQ(r.clockSeconds(), std::numeric_limits<int>::max());
    r.Sample(6000, 30, 1, 0, 1.f);
    EXPECT_EQ(r.clockSeconds(), 6000 * 60 + 30);
    r.SettleClock(std::numeric_limits<int>::max(), 59);
    EXPECT_EQ(r.clockSeconds(), std::numeric_limits<int>::max()) << "the settlement's clock too";
}

TEST(RunRecord, KeepsThePeakTheTimeAliveAndOnlyDamageThatTookHealth) {
    RunRecord r;
    for (int enemies : {3, 41, 17, 0}) r.Sample(2, 10, 5, enemies, 0.25f);
    r.Sample(2, 11, 5, 99, 0.f);  // paused: the crowd counts, the time does not
    EXPECT_EQ(r.peakEnemies(), 99);
    EXPECT_DOUBLE_EQ(r.aliveSeconds(), 1.0);
    for (float dealt : {0.f, -5.f, std::numeric_limits<float>::quiet_NaN()})
        r.AddDamage(HitSource::Jade, dealt);
    EXPECT_EQ(r.damage(HitSource::Jade), 0.0);
    r.AddDamage(HitSource::Jade, 2.5f);
    r.AddDamage(HitSource::Count, 1.f);  // not a source: counted as anyone else's
    EXPECT_DOUBLE_EQ(r.damage(HitSource::Jade), 2.5);
    EXPECT_DOUBLE_EQ(r.damage(HitSource::Other), 1.0);
    EXPECT_DOUBLE_EQ(r.totalDamage(), 3.5);
}

// The recorder samples the run manager and the player during play only: a fallen player,
// the settlement or a pause add no time.
TEST(RunRecorder, SamplesPlayAndStopsWhenThePlayerFallsOrTheRunEnds) {
    test::RunCore run;
    RunRecorder* recorder = nullptr;
    run.start({}, [&](Scene& s) { recorder = &s.createObject("Rec").addComponent<RunRecorder>(); });
    run.player->level = 4;
    run.seconds(3);
    const RunRecord& r = recorder->record;
    EXPECT_NEAR(r.aliveSeconds(), 3.0, 0.26);
    EXPECT_EQ(r.clockSeconds(), run.gm->second);
    EXPECT_EQ(r.levelInMinute(0), 4);
    run.menu->PauseGame();
    run.seconds(2);
    EXPECT_NEAR(r.aliveSeconds(), 3.0, 0.26);
    run.menu->ContinueGame();
    run.player->currentHealth = 0.f;
    run.seconds(2);
    EXPECT_NEAR(r.aliveSeconds(), 3.0, 0.26) << "no time after the fall";
    run.player->currentHealth = 50.f;  // revived
    run.seconds(1);
    const double revived = r.aliveSeconds();
    EXPECT_GT(revived, 3.5);
    run.menu->GameOver();
    run.player->level = 9;
    run.seconds(2);
    EXPECT_EQ(r.aliveSeconds(), revived);
    EXPECT_EQ(r.levelInMinute(0), 4) << "the record stays as the run ended";
}

// A zombie taken from the world's pool as a spawner takes one (new, or reused with fresh
// stats), then given this health and armour and left standing.
EnemyZombie& zombie(test::EnemyWorld& w, Vec2 at, float health, float defend = 0.f) {
    GameObject* o = w.pools->zombiePool->get();
    o->transform().setPosition(at);
    auto& z = *o->getComponent<EnemyZombie>();
    z.ReuseStats();
    w.h.step();
    z.health = health;
    z.defend = defend;
    z.speed = 0.f;
    return z;
}

struct RecordedWorld {
    RunRecorder* recorder = nullptr;
    test::EnemyWorld w{{-50.f, 0.f}, [this](Scene& s) {
                           recorder = &s.createObject("Rec").addComponent<RunRecorder>();
                       }};
    const RunRecord& r() const { return recorder->record; }
    void dieOut() { w.h.stepSeconds(ev::kDeathLength + 0.1f); }
};

TEST(RunRecordCredit, AHitCountsTheHealthItTookAndTheKillGoesToTheFellingHit) {
    RecordedWorld rw;
    rw.w.gm->minute = 3;
    EnemyZombie& z = zombie(rw.w, {0.f, 0.f}, 30.f);
    z.EnemyHurt(20.f, 2, HitSource::Sword);
    z.EnemyHurt(25.f, 2, HitSource::Lightning);  // 10 left: 10 counted, and the kill
    z.EnemyHurt(50.f, 2, HitSource::Jade);       // already felled: nothing
    rw.dieOut();
    EXPECT_DOUBLE_EQ(rw.r().damage(HitSource::Sword), 20.0);
    EXPECT_DOUBLE_EQ(rw.r().damage(HitSource::Lightning), 10.0);
    EXPECT_DOUBLE_EQ(rw.r().damage(HitSource::Jade), 0.0);
    EXPECT_EQ(rw.r().kills(HitSource::Lightning), 1);
    EXPECT_EQ(rw.r().kills(HitSource::Sword), 0);
    EXPECT_EQ(rw.r().killsInMinute(3), 1);

    // A physical hit through thick armour takes its floor of 1.
    EnemyZombie& armoured = zombie(rw.w, {0.f, 3.f}, 100.f, 50.f);
    armoured.EnemyHurt(10.f, 1, HitSource::RoleAttack);
    EXPECT_DOUBLE_EQ(rw.r().damage(HitSource::RoleAttack), 1.0);
    // A death no hit caused (a revive's shock sets the death clip going) is nobody's.
    EnemyZombie& shaken = zombie(rw.w, {0.f, -3.f}, 30.f);
    shaken.anim->setBool("death", true);
    rw.dieOut();
    EXPECT_EQ(rw.r().kills(HitSource::Lightning), 1);
    EXPECT_EQ(rw.r().kills(HitSource::Other), 1);
    EXPECT_EQ(rw.r().totalKills(), rw.w.gm->killNumber);
}

TEST(RunRecordCredit, BurnTicksCountForTheFireThatLitThem) {
    RecordedWorld rw;
    EnemyZombie& z = zombie(rw.w, {0.f, 0.f}, 35.f);
    z.EnemyHurt(10.f, 3, HitSource::Fire);
    z.EnemyHurt(5.f, 2, HitSource::Sword);  // a cut while it burns
    rw.w.h.stepSeconds(1.2f, 0.01f);        // two ticks: 35 - 10 - 5 - 10 - 10
    rw.dieOut();
    EXPECT_DOUBLE_EQ(rw.r().damage(HitSource::Fire), 30.0);
    EXPECT_DOUBLE_EQ(rw.r().damage(HitSource::Sword), 5.0);
    EXPECT_EQ(rw.r().kills(HitSource::Fire), 1);
    EXPECT_EQ(rw.r().totalKills(), 1);
}

// The attackers themselves: the sword's cut counts as the sword's, the role's swing as the
// role attack's, role 3's small ghosts as theirs and the big ghost of her skill as the skill's.
TEST(RunRecordCredit, EachAttackerNamesItself) {
    {
        SCOPED_TRACE("sword");
        test::SkillWorld w;
        auto& rec = w.scene().createObject("Rec").addComponent<RunRecorder>();
        test::StandInEnemy& e = w.enemy({2.f, 0.f}, 20.f);
        w.learn(0);
        for (int i = 0; i < 240 && e.health > 0.f; ++i) w.h.step();
        ASSERT_LE(e.health, 0.f);
        e.Death();  // as its death clip would
        EXPECT_DOUBLE_EQ(rec.record.damage(HitSource::Sword), 20.0);
        EXPECT_EQ(rec.record.kills(HitSource::Sword), 1);
        EXPECT_EQ(rec.record.totalKills(), 1);
    }
    {
        SCOPED_TRACE("role attack");
        RunRecorder* rec = nullptr;
        test::RoleWorld<Player_role01> w(
            0, 999, [&](Scene& s) { rec = &s.createObject("Rec").addComponent<RunRecorder>(); });
        w.zombieAt(w.inFront(), 12.f);  // gone once its death clip has run
        w.swing();
        w.h.stepSeconds(ev::kDeathLength + 0.1f);
        EXPECT_DOUBLE_EQ(rec->record.damage(HitSource::RoleAttack), 12.0);
        EXPECT_EQ(rec->record.kills(HitSource::RoleAttack), 1);
    }
    {
        SCOPED_TRACE("role 3's ghosts");
        RunRecorder* rec = nullptr;
        test::RoleWorld<Player_role03> w(
            2, 999, [&](Scene& s) { rec = &s.createObject("Rec").addComponent<RunRecorder>(); });
        w.zombieAt(w.inFront(2.5f), 100000.f);
        w.h.stepSeconds(6.f);
        EXPECT_GT(rec->record.damage(HitSource::Ghosts), 0.0);
        EXPECT_EQ(rec->record.damage(HitSource::RoleSkill), 0.0);
        w.p->skillBtn = true;
        w.h.stepSeconds(6.f);
        EXPECT_GT(rec->record.damage(HitSource::RoleSkill), 0.0) << "the big ghost's shots";
        EXPECT_EQ(rec->record.damage(HitSource::RoleAttack), 0.0) << "she never attacked";
    }
}

}  // namespace
}  // namespace lf
