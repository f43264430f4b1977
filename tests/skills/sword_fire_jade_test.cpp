// The flying sword, the fire talisman and the jade pendant in the world: their motion, what
// they read from the record while they act, and the damage they deal through EnemyHurt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/collider2d.hpp"
#include "skill_world.hpp"
#include "skills/fire_control.hpp"
#include "skills/jade_control.hpp"
#include "skills/sword_control.hpp"

namespace lf::test {
namespace {

// A full turn in radians, used to compare pendant angles whatever number of turns they have made.
// The scheduler's own start value is the shorter 6.28.
constexpr float kTwoPi = 6.28318530718f;

// ---- Sword ------------------------------------------------------------------------------

TEST(Sword, SweepsBetweenItsTurningPointsThenGoes) {
    // The player stands off the origin, so turning points measured from the world's centre instead
    // of the player would fail.
    SkillWorld w({1.f, 0.f});
    w.player->x_direction = -1;
    w.skills->swordNum = 2;
    w.skills->noSwordTime = 30.f;  // one volley only
    w.learn(0);
    w.h.step();
    auto swords = w.live<SwordControl>();
    ASSERT_EQ(swords.size(), 2u);
    w.h.step();  // first frames: the turning points are fixed
    for (SwordControl* s : swords) {
        EXPECT_FLOAT_EQ(s->right_X, 1.f + skill_values::kSwordReach);
        EXPECT_FLOAT_EQ(s->left_X, 1.f - skill_values::kSwordReach);
    }
    // The start values lie far outside the sword's path, so the first sample replaces them.
    float minX[2] = {99.f, 99.f}, maxX[2] = {-99.f, -99.f};
    float firstMove[2] = {0.f, 0.f};
    w.player->transform().setPosition({-5.f, 0.f});  // the line stays where it was cast
    for (int f = 0; f < 200; ++f) {
        w.h.step();
        for (int i = 0; i < 2; ++i) {
            float x = swords[i]->transform().position().x;
            // Keeps only the first displacement from the cast point x = 1, whose sign is the
            // direction of launch. Later frames leave it alone.
            if (firstMove[i] == 0.f && x != 1.f) firstMove[i] = x - 1.f;
            minX[i] = std::min(minX[i], x);
            maxX[i] = std::max(maxX[i], x);
        }
    }
    EXPECT_LT(firstMove[0], 0.f) << "the first sword flies the way the player faces";
    EXPECT_GT(firstMove[1], 0.f);
    for (int i = 0; i < 2; ++i) {
        // A sword moves in whole frames and can run a little past its turning point before it
        // turns, hence the tolerance.
        EXPECT_NEAR(maxX[i], 1.f + skill_values::kSwordReach, 0.2f);
        EXPECT_NEAR(minX[i], 1.f - skill_values::kSwordReach, 0.2f);
    }
    w.stepSeconds(skill_values::kSwordFlyingTime);
    EXPECT_TRUE(w.live<SwordControl>().empty());
}

TEST(Sword, CutsEnemiesWithSpellDamageEachTimeItPasses) {
    SkillWorld w;
    w.player->magicPower = 5.f;
    // Armour of 50 is more than the 25 a cut deals, so any subtraction of armour would show in the
    // result.
    StandInEnemy& e = w.enemy({2.f, 0.f}, 1000.f, 50.f);
    w.learn(0);
    w.h.step();
    float before = e.health;
    while (e.health == before && w.scene().time().time() < 2.0) w.h.step();
    EXPECT_FLOAT_EQ(before - e.health, 25.f) << "20 + spell power, armour ignored";
    w.stepSeconds(3.f);
    // Health lost is turned into a number of cuts: 75 lost is 3. The check for a whole number
    // below catches any cut that dealt a different amount.
    float cuts = (before - e.health) / 25.f;
    EXPECT_GE(cuts, 3.f) << "out and back, again and again";
    EXPECT_FLOAT_EQ(cuts, std::round(cuts));
}

TEST(Sword, AnUpgradeTakesHoldAtTheNextTurn) {
    SkillWorld w;
    w.learn(0);
    w.h.step(2);
    SwordControl* s = w.live<SwordControl>().at(0);
    ASSERT_EQ(s->faceright, 1);
    w.skills->swordRange = 2.f;
    w.h.step();
    EXPECT_FLOAT_EQ(s->transform().localScale().x, 1.f) << "keeps its size until it turns";
    while (s->faceright == 1 && w.scene().time().time() < 3.0) w.h.step();
    // The x scale carries the facing as its sign: size 2 facing left gives -2, while y stays at
    // plain 2.
    EXPECT_FLOAT_EQ(s->transform().localScale().x, -2.f);
    EXPECT_FLOAT_EQ(s->transform().localScale().y, 2.f);
}

TEST(Sword, LaterCastsReuseTheSameSwords) {
    SkillWorld w;
    w.learn(0);
    // Each round lasts a whole cool-down, so several casts happen. The total stays at one because
    // each sword is back in the pool before the next cast.
    for (int i = 0; i < 4; ++i) w.stepSeconds(w.skills->noSwordTime);
    EXPECT_EQ(w.skills->PoolOf(*w.skills->copperSword).countAll(), 1);
}

// ---- Fire talisman --------------------------------------------------------------------

TEST(Fire, FliesStraightAndBurnsOutUnused) {
    SkillWorld w;
    w.skills->noFireTime = 30.f;
    w.learn(2);
    w.h.step(2);
    FireControl* f = w.live<FireControl>().at(0);
    Vec2 a = f->transform().position();
    w.stepSeconds(1.f);
    Vec2 b = f->transform().position();
    EXPECT_NEAR(b.x - a.x, w.skills->fireSpeed * 1.f, 0.3f);
    EXPECT_NEAR(b.y, a.y, 1e-4f);
    // Together with the second already flown this makes 5.2 s, just past the end of the flight.
    w.stepSeconds(4.2f);
    EXPECT_TRUE(w.live<FireControl>().empty()) << "five seconds of straight flight";
}

TEST(Fire, HomesBurstsAndBurnsWhatEntersItsArea) {
    SkillWorld w;
    w.player->magicPower = 2.f;
    // Every call of enemy() runs a frame, so the enemies are placed before the skill is learned.
    // Otherwise the talisman would be in flight before all three stood there.
    StandInEnemy& target = w.enemy({3.f, 0.f});
    StandInEnemy& near = w.enemy({3.f, 0.9f});
    StandInEnemy& far = w.enemy({3.f, 4.5f});
    w.learn(2);
    w.h.step(2);
    FireControl* f = w.live<FireControl>().at(0);
    while (!f->isBoom && w.scene().time().time() < 3.0) w.h.step();
    ASSERT_TRUE(f->isBoom);
    EXPECT_FALSE(f->box1->enabled());
    EXPECT_TRUE(f->box2->enabled());
    EXPECT_FALSE(f->box3->enabled());
    // The burn area was only just switched on, and it takes frames for the overlaps to be found
    // and passed to the enemies.
    w.h.step(2);
    EXPECT_TRUE(target.ishurting);
    EXPECT_TRUE(near.ishurting) << "the burn area reaches it";
    EXPECT_FALSE(far.ishurting);
    EXPECT_FLOAT_EQ(target.harm, 12.f) << "10 + spell power per tick";
    float h = target.health;
    // Ticks come every half second, so 1.02 s holds two of them: 2 x 12 = 24.
    w.stepSeconds(1.02f);
    EXPECT_NEAR(h - target.health, 24.f, 0.01f) << "two burn ticks a second";

    // One that walks out stops burning at once.
    near.transform().setPosition({9.f, 9.f});
    w.h.step(2);
    EXPECT_FALSE(near.ishurting);
    EXPECT_FLOAT_EQ(near.timer1, 0.f);

    w.stepSeconds(3.f);
    EXPECT_TRUE(w.live<FireControl>().empty()) << "the burn lasts three seconds";
    EXPECT_FALSE(target.ishurting) << "no enemy burns on after the fire has gone";
}

TEST(Fire, ATargetThatDiesBeforeContactSendsItOnStraight) {
    SkillWorld w;
    StandInEnemy& e = w.enemy({3.2f, 0.f});
    w.learn(2);
    w.h.step(2);
    FireControl* f = w.live<FireControl>().at(0);
    while (!f->isTarget && w.scene().time().time() < 2.0) w.h.step();
    ASSERT_TRUE(f->isTarget);
    EXPECT_FALSE(f->box3->enabled());
    // Deactivated, not destroyed: the target still exists as an object, so the talisman has to
    // notice that it is inactive and cannot rely on its being gone.
    e.gameObject().setActive(false);  // killed and taken back by its pool
    w.h.step();
    EXPECT_FALSE(f->isTarget);
    EXPECT_TRUE(f->box3->enabled()) << "seeking again";
    EXPECT_FLOAT_EQ(f->timer, 0.f);
    Vec2 a = f->transform().position();
    w.h.step(10);
    EXPECT_GT(f->transform().position().x, a.x) << "straight on in its first direction";
    EXPECT_NEAR(f->transform().position().y, a.y, 1e-4f);
}

// ---- Jade pendant ---------------------------------------------------------------------

TEST(Jade, CirclesThePlayerAndStrikesWhatItPasses) {
    SkillWorld w;
    w.player->magicPower = 3.f;
    const float r = w.skills->jadeRadius;
    // The enemy stands on the pendant's circle, and its armour of 40 exceeds the 13 a strike
    // deals.
    StandInEnemy& e = w.enemy({0.f, -r}, 1000.f, 40.f);
    w.learn(3);
    w.h.step(2);
    JadeControl* j = w.live<JadeControl>().at(0);
    for (int i = 0; i < 30; ++i) {
        w.h.step();
        EXPECT_NEAR(Vec2::distance(j->transform().position(), w.player->transform().position()), r,
                    1e-3f);
    }
    w.stepSeconds(1.5f);  // a full turn passes the enemy
    EXPECT_GT(e.health, 0.f);
    float dealt = 1000.f - e.health;
    // Needed beside the remainder check, which zero damage would pass as well. Two strikes deal
    // 26, and 26 mod 13 is 0.
    EXPECT_GT(dealt, 0.f);
    EXPECT_FLOAT_EQ(std::fmod(dealt, 13.f), 0.f) << "10 + spell power, armour ignored";
}

TEST(Jade, FadesAfterItsTimeAndIsGoneWithTheFade) {
    SkillWorld w;
    w.skills->noJadeTime = 30.f;
    w.learn(3);
    w.h.step();
    w.stepSeconds(w.skills->jadeing - 0.1f);
    EXPECT_EQ(w.live<JadeControl>().size(), 1u);
    // The first 0.15 s cover the 0.1 s left and go 0.05 s beyond. Then come the fade's length and
    // a small margin.
    w.stepSeconds(0.15f + skill_values::kJadeFadeLength + 0.05f);
    EXPECT_TRUE(w.live<JadeControl>().empty());
}

TEST(Jade, AtLevelFiveAFasterPlayerTurnsItFaster) {
    struct Case {
        int level;
        float playerSpeed;
        float expected;
    };
    // The three results fit a bonus of a fifth of the player's speed, given at level five only:
    // 3.2 + 5 / 5 = 4.2 and 3.2 + 2.5 / 5 = 3.7, while level four stays at 3.2.
    for (Case c : {Case{4, 5.f, 3.2f}, Case{5, 5.f, 4.2f}, Case{5, 2.5f, 3.7f}}) {
        SkillWorld w;
        // One below the wanted level, because learn() adds one.
        w.skills->jadeLevel = c.level - 1;
        w.skills->jadeSpeed = 3.2f;
        w.player->speed = c.playerSpeed;
        w.learn(3);
        w.h.step(3);
        JadeControl* j = w.live<JadeControl>().at(0);
        float a = j->progress;
        w.h.step(6);
        // The angle may wrap between the two readings. From 6.2 to 0.1 the plain difference is
        // -6.1, and adding a turn gives about 0.18, the angle really covered.
        float turned = std::fmod(j->progress - a + kTwoPi, kTwoPi);
        EXPECT_NEAR(turned / (6.f / 60.f), c.expected, 1e-3f) << "level " << c.level;
    }
}

TEST(Jade, PendantsOfOneCastStayEvenlySpread) {
    SkillWorld w;
    w.skills->jadeNum = 3;
    w.learn(3);
    w.h.step(20);
    auto j = w.live<JadeControl>();
    ASSERT_EQ(j.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The last pair compares the first pendant with the third, which is negative: 6.28 -
        // 10.4667. Two turns added make it 8.3797, and the remainder is 2.0965 against the ideal
        // 2.0944, within the tolerance.
        float gap = std::fmod(j[(i + 1) % 3]->progress - j[i]->progress + 2.f * kTwoPi, kTwoPi);
        // 6.28 is a hair short of a full turn, so the last gap is that much wider.
        EXPECT_NEAR(gap, kTwoPi / 3.f, 3e-3f);
    }
}

}  // namespace
}  // namespace lf::test
