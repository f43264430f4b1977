// Role 3 in play: the homing shot and what its explosion deals and heals, the shot coming
// back clean however it ends, the small ghosts at their levels, the ghosts' shots and power,
// and the big ghost of the skill with the summons' speed-up.
#include "player/player_role03.hpp"

#include <gtest/gtest.h>

#include "platform/render/point_light2d.hpp"
#include "player/big_ghost.hpp"
#include "player/player03_attack.hpp"
#include "player/small_ghost.hpp"
#include "role_world.hpp"

namespace lf {
namespace {

using World = test::RoleWorld<Player_role03>;

// Follows role 3's shots from the pool through flight and explosion back to the pool, and its
// ghosts from summoning to their end. The tests press buttons or set a level, step, and then look
// up what was made: all() gathers components from live root objects, while firedShot() looks under
// the pool's parent, where shots are kept. A returned shot is switched off and not destroyed, so
// its pointer can still be read; a ghost that has ended is gone, so all() is called afresh.
template <class T>
std::vector<T*> all(World& w) {
    std::vector<T*> out;
    for (GameObject* r : w.h.scene().roots())
        if (!r->isDestroyed())
            if (T* t = r->getComponent<T>()) out.push_back(t);
    return out;
}

// Gives the first shot made, flying or idle, so it suits tests that fire once. Null means there is
// no pool yet or nothing has been fired.
Role3Shot* firedShot(World& w) {
    PlayerAttackPool* pools = PlayerAttackPool::instance;
    if (!pools || !pools->playerParent || pools->playerParent->childCount() == 0) return nullptr;
    return pools->playerParent->child(0)->gameObject().getComponent<Role3Shot>();
}

TEST(Role3, HerShotHomesOnAnEnemyAndItsExplosionHurtsAndHeals) {
    struct Case {
        int treasure;
        float lost;
        float healed;  // with suckBlood 1
    } cases[] = {{999, 12.f, 1.f}, {3, 12.f, 2.f}, {0, 20.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.treasure);
        World w(2, c.treasure);
        Player_role03& p = *w.p;
        p.suckBlood = 1.f;
        // Below role 3's range cap of 3, and the source of the glow's radius: 2.5 + 0.2 = 2.7.
        p.attackRange = 2.5f;
        // Off the line of flight: only homing reaches it.
        Enemy& z = w.zombieAt(p.transform().position() + Vec2{3.f, 1.2f});
        const float before = p.currentHealth;
        p.attackBtn = true;
        w.h.step();
        Role3Shot* shot = firedShot(w);
        ASSERT_NE(shot, nullptr);
        // The shot carries the role's own 12 even with treasure 0; the weapon's 20 takes its place
        // when the explosion hits.
        EXPECT_FLOAT_EQ(shot->attackPower, 12.f);
        w.h.step();
        EXPECT_FLOAT_EQ(shot->attackLight->radius, 2.7f) << "the glow follows the range";
        w.h.stepSeconds(1.5f);
        EXPECT_FLOAT_EQ(1000.f - z.health, c.lost);
        EXPECT_FLOAT_EQ(p.currentHealth, before + c.healed);
        // The shot has exploded and been handed back within the 1.5 s.
        EXPECT_EQ(PlayerAttackPool::instance->playerAttackPool->countActive(), 0);
    }
}

// However a shot goes back, the next one taken from the pool searches, flies and can explode.
TEST(Role3, AShotComesBackCleanWhetherItExplodedTimedOutOrLostItsTargetMidExplosion) {
    enum class End { Exploded, TimedOut, TargetGoneWhileExploding };
    for (End end : {End::Exploded, End::TimedOut, End::TargetGoneWhileExploding}) {
        SCOPED_TRACE(int(end));
        World w(2);
        Player_role03& p = *w.p;
        // With no enemy about, the shot finds nothing and can end only by running out of time.
        Enemy* z = end == End::TimedOut ? nullptr : &w.zombieAt(w.inFront(2.f));
        p.attackBtn = true;
        w.h.step();
        Role3Shot* shot = firedShot(w);
        ASSERT_NE(shot, nullptr);
        if (end == End::TargetGoneWhileExploding) {
            // The limit of 120 frames turns a shot that never hits into a failed check instead of
            // an endless loop.
            for (int i = 0; i < 120 && !shot->isAttack; ++i) w.h.step();
            ASSERT_TRUE(shot->isAttack);
            z->gameObject().destroy();
            w.h.step(2);
            EXPECT_TRUE(shot->isAttack) << "an explosion is not called off by its target going";
            EXPECT_FALSE(shot->isMove);
        }
        w.h.stepSeconds(end == End::TimedOut ? 5.2f : 1.f);
        ASSERT_FALSE(shot->gameObject().activeSelf());
        // The state the next user of the shot needs: searching and moving, no target, both boxes
        // live, the blast shrunk to nothing and the clock at zero. A leftover from any of the
        // three endings shows up here.
        EXPECT_FALSE(shot->isAttack);
        EXPECT_TRUE(shot->isCheck);
        EXPECT_TRUE(shot->isMove);
        EXPECT_FALSE(shot->targetObj.scene && shot->targetObj.get());
        EXPECT_TRUE(shot->checkBox->enabled());
        EXPECT_TRUE(shot->attackBox->enabled());
        EXPECT_EQ(shot->boom->localScale().x, 0.f);
        EXPECT_FLOAT_EQ(shot->timer, 0.f);
    }
}

TEST(Role3, SmallGhostsComeAtTheStartAndAtLevelsTenTwentyAndThirtyOnly) {
    World w(2);
    Player_role03& p = *w.p;
    auto ghosts = all<SmallGhost>(w);
    ASSERT_EQ(ghosts.size(), 1u);
    Vec2 d = ghosts[0]->transform().position() - p.transform().position();
    EXPECT_LE(std::fabs(d.x), 2.1f);
    struct Step {
        int level;
        std::size_t ghosts;
    } steps[] = {{5, 1}, {10, 2}, {15, 2}, {20, 3}, {30, 4}, {40, 4}};
    for (Step s : steps) {
        p.level = s.level;
        // Raised by hand in place of a real level-up. Levels 5, 15 and 40 use up the flag as well
        // but bring no ghost.
        p.isPassiveSkill = true;
        w.h.step();
        EXPECT_EQ(all<SmallGhost>(w).size(), s.ghosts) << "level " << s.level;
        EXPECT_FALSE(p.isPassiveSkill);
    }
}

TEST(Role3, GhostsShootOnTheirPauseWithPowerByLevelAndTheSkillCallsTheBigOneAndSpeedsThemUp) {
    World w(2);
    Player_role03& p = *w.p;
    SmallGhost& small = *all<SmallGhost>(w).at(0);
    w.h.step();
    EXPECT_FLOAT_EQ(small.attackPower, 8.f) << "level 1: 1 x 3 + 5";
    EXPECT_FLOAT_EQ(small.speed, p.speed * 0.75f);
    // Pet attack speed shortens only the first part; the added second stays whatever the speed.
    const float pause = small.attackTiming / p.petAttackSpeed + 1.f;
    // Restarts the pause, so the two waits below end 0.05 s before and 0.05 s after the shot is
    // due.
    small.attackTimer = 0.f;
    w.h.stepSeconds(pause - 0.05f);
    auto* petShots = PlayerAttackPool::instance->playerPetAttackPool.get();
    // Earlier shots may still be in flight, so the count is compared with this one and not with
    // zero.
    const int shotsBefore = petShots->countActive();
    w.h.stepSeconds(0.1f);
    EXPECT_EQ(petShots->countActive(), shotsBefore + 1);

    const float petSpeed = p.petAttackSpeed;
    p.skillBtn = true;
    w.h.step();
    auto bigs = all<BigGhost>(w);
    ASSERT_EQ(bigs.size(), 1u);
    // The big ghost was made in the last step and gets its power and lifetime in its own first
    // frame.
    w.h.step();
    EXPECT_FLOAT_EQ(bigs[0]->attackPower, 14.f) << "level 1: 1 x 4 + 10";
    EXPECT_FLOAT_EQ(bigs[0]->deathTiming, p.skillingTime + 0.2f);
    EXPECT_FLOAT_EQ(p.petAttackSpeed, petSpeed + 0.5f);
    // The speed-up is over by now, while the ghost has a fraction of its extra 0.2 s left.
    w.h.stepSeconds(p.skillingTime);
    EXPECT_FLOAT_EQ(p.petAttackSpeed, petSpeed);
    EXPECT_EQ(all<BigGhost>(w).size(), 1u) << "it outlives the speed-up by 0.2 s";
    w.h.stepSeconds(0.3f);
    EXPECT_TRUE(all<BigGhost>(w).empty());
}

}  // namespace
}  // namespace lf
