// The soul bell, the wooden puppet and the thunder bolt in the world: slowing in waves,
// walking and striking, waiting and striking once, each through EnemyHurt.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "skill_world.hpp"
#include "skills/bell_control.hpp"
#include "skills/lightning_control.hpp"
#include "skills/puppet_control.hpp"

namespace lf::test {
namespace {

// ---- Bell -------------------------------------------------------------------------------

TEST(Bell, WavesSlowWhatTheyReachAndSlowItAgain) {
    SkillWorld w;
    // The two distances straddle the bell's reach: 2 units is inside it and 5 units is outside.
    StandInEnemy& inside = w.enemy({2.f, 0.f});
    StandInEnemy& outside = w.enemy({5.f, 0.f});
    w.learn(4);
    w.h.step(3);
    EXPECT_TRUE(inside.isLessSpeed);
    EXPECT_FLOAT_EQ(inside.speedDeBuff, 0.5f);
    EXPECT_FALSE(outside.isLessSpeed);
    // timer2 counts up from the last slow. At 0.8 s it is still the first wave's count; 0.35 s
    // later, at about 1.15 s, a value below 0.3 can only mean that the second wave set it back to
    // zero.
    w.stepSeconds(0.8f);
    EXPECT_GT(inside.timer2, 0.7f) << "the first wave's slow runs";
    w.stepSeconds(0.35f);  // the second wave goes out
    EXPECT_LT(inside.timer2, 0.3f) << "slowed again, its length restarted";
    EXPECT_TRUE(inside.isLessSpeed);
    w.stepSeconds(0.9f);
    EXPECT_TRUE(w.live<BellControl>().empty()) << "two waves, then the bell is gone";
    w.stepSeconds(1.2f);
    EXPECT_FALSE(inside.isLessSpeed) << "the slow lasts bellEffectTime after the last wave";
}

TEST(Bell, FollowsThePlayerAndKeepsItsSizeForItsLife) {
    SkillWorld w;
    // The wait runs from the bell's start, not its end: a bell rings for about 2 s, so a wait of 3
    // s counted from its end would leave no bell to find after the 3.1 s below.
    w.skills->noBellTime = 3.f;
    w.learn(4);
    w.h.step(2);
    BellControl* b = w.live<BellControl>().at(0);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.f);
    // The size is taken from bellRange when a bell is made, so raising the range now must leave
    // this bell at scale 1 and show only in the next, at 1.5.
    w.skills->bellRange *= 1.5f;  // the level-3 card while it rings
    w.player->transform().setPosition({1.f, 2.f});
    w.h.step();
    EXPECT_EQ(b->transform().position(), (Vec2{1.f, 2.f}));
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.f);
    w.stepSeconds(3.1f);
    auto next = w.live<BellControl>();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_FLOAT_EQ(next[0]->transform().localScale().x, 1.5f) << "the next bell reaches farther";
}

TEST(Bell, TheBossIsSlowedATenthAsMuch) {
    SkillWorld w;
    StandInEnemy& boss = w.enemy({1.5f, 0.f});
    // Trait 3 selects the tenth: 0.99 * 0.1 = 0.099, where an ordinary enemy would take the full
    // power.
    boss.enemyTrait = 3;
    w.skills->bellEffectPower = 0.99f;
    w.learn(4);
    w.h.step(3);
    EXPECT_NEAR(boss.speedDeBuff, 0.099f, 1e-6f);
}

// ---- Puppet -----------------------------------------------------------------------------

TEST(Puppet, WalksToAnEnemyAndStrikesIt) {
    SkillWorld w;
    w.player->level = 20;
    w.skills->puppetLevel = 3;  // learning makes it 4: strikes add the player's level
    StandInEnemy& e = w.enemy({3.f, 0.f}, 1000.f, 5.f);
    w.learn(5);
    w.h.step(3);
    PuppetControl* p = w.live<PuppetControl>().at(0);
    EXPECT_TRUE(p->isEnemy);
    EXPECT_EQ(p->target, &e.gameObject());
    // The search area is off while the puppet has an enemy and comes on again once it turns back
    // to the player.
    EXPECT_FALSE(p->checkBox->enabled());
    w.stepSeconds(5.f);
    float dealt = 1000.f - e.health;
    // Needed before the remainder check, because zero damage also leaves a remainder of 0 and
    // would pass without a single strike.
    ASSERT_GT(dealt, 0.f);
    EXPECT_FLOAT_EQ(std::fmod(dealt, 35.f), 0.f) << "20 + level 20 - armour 5, per strike";
    EXPECT_LE(dealt / 35.f, 2.f) << "one strike every 1.5 / 1 + 1 = 2.5 s at the fastest";
}

TEST(Puppet, ItsPetSpeedShortensOnlyTheFirstTermOfThePause) {
    SkillWorld w;
    w.learn(5);
    w.h.step(2);
    PuppetControl* p = w.live<PuppetControl>().at(0);
    // Dividing the whole 2.5 s pause by 3 would give about 0.83 s and fail the check at 1.4 s.
    // There is no enemy here, so isAttack turns true from the timer alone.
    w.player->petAttackSpeed = 3.f;  // 1.5 / 3 + 1 = 1.5 s
    w.stepSeconds(1.4f);
    EXPECT_FALSE(p->isAttack);
    w.stepSeconds(0.15f);
    EXPECT_TRUE(p->isAttack);
}

TEST(Puppet, TurnsBackToThePlayerWhenItsEnemyDies) {
    SkillWorld w;
    StandInEnemy& e = w.enemy({3.5f, 0.f});
    w.learn(5);
    w.stepSeconds(1.f);
    PuppetControl* p = w.live<PuppetControl>().at(0);
    ASSERT_TRUE(p->isEnemy);
    // Deactivating the object stands for the death; Death() is not called, so the puppet has to
    // notice by itself that its target is no longer active.
    e.gameObject().setActive(false);
    w.h.step();
    EXPECT_FALSE(p->isEnemy);
    EXPECT_EQ(p->target, &w.player->gameObject());
    EXPECT_TRUE(p->checkBox->enabled());
    w.stepSeconds(2.f);
    float d = Vec2::distance(p->transform().position(), w.player->transform().position());
    EXPECT_LE(d, skill_values::kPuppetFollowRadius + 0.3f) << "back beside the player";
    EXPECT_FALSE(p->isMove) << "and standing there";
}

TEST(Puppet, AStrikeWhoseEnemyDiesStillEnds) {
    SkillWorld w;
    StandInEnemy& e = w.enemy({2.f, 0.f});
    w.learn(5);
    w.h.step(2);
    PuppetControl* p = w.live<PuppetControl>().at(0);
    while (!p->isAttacking && w.scene().time().time() < 6.0) w.h.step();
    // The wait above gives up at 6 s of scene time, so a puppet that never strikes fails here
    // instead of looping for ever.
    ASSERT_TRUE(p->isAttacking);
    e.gameObject().setActive(false);
    w.h.step();
    EXPECT_FALSE(p->isAttacking) << "its touches hurt no more";
    EXPECT_EQ(p->target, &w.player->gameObject());
    // The two flags end at different times: isAttacking drops as soon as the enemy is gone, while
    // isAttack lasts until the strike animation has run its length, even without a target.
    w.stepSeconds(skill_values::kPuppetStrikeLength);
    EXPECT_FALSE(p->isAttack) << "the strike animation ended it";
    EXPECT_FALSE(p->anim->getBool("attacking"));
    EXPECT_FALSE(p->hitArea->enabled());
}

TEST(Puppet, FollowsThePlayerWhoWalksAway) {
    SkillWorld w;
    w.learn(5);
    w.stepSeconds(0.5f);
    PuppetControl* p = w.live<PuppetControl>().at(0);
    EXPECT_FALSE(p->isMove) << "beside the player";
    w.player->transform().setPosition({6.f, 0.f});
    // The puppet stops at the follow radius, not on the player, so the distance is compared with
    // that radius plus 0.3 of slack.
    w.stepSeconds(2.5f);
    EXPECT_LE(Vec2::distance(p->transform().position(), {6.f, 0.f}),
              skill_values::kPuppetFollowRadius + 0.3f);
}

// ---- Thunder bolt ---------------------------------------------------------------------

struct StrikeCase {
    int level;
    // Counts only from level 4: with a bonus of 30, level 3 still deals 200, while level 4 deals
    // 200 + 30 = 230.
    float bonus;
    float expected;  // on an enemy with 400 health
    bool marked;
};

class ThunderStrike : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(ThunderStrike, DamageFollowsTheLevel) {
    const StrikeCase c = GetParam();
    SkillWorld w;
    // Learning adds one level, so the skill starts one below the level under test.
    w.skills->lightningLevel = c.level - 1;
    w.skills->additionalLightningPower = c.bonus;
    // The armour is high so that subtracting it would show clearly: at level 1 the 100 damage
    // would shrink to 20.
    StandInEnemy& e = w.enemy({2.5f, 0.f}, 400.f, 80.f);
    w.learn(6);
    w.stepSeconds(1.f);
    EXPECT_FLOAT_EQ(400.f - e.health, c.expected) << "a spell hit: armour ignored";
    EXPECT_EQ(e.injuryType, c.marked ? 1 : 0);
    if (c.marked) {
        // The mark's timer counts down from two seconds and the strike falls within the first
        // second, so more than one must remain.
        EXPECT_GT(e.injuryTypeTimer, 1.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Lightning, ThunderStrike,
                         ::testing::Values(StrikeCase{1, 0.f, 100.f, false},
                                           StrikeCase{2, 0.f, 200.f, false},
                                           StrikeCase{3, 30.f, 200.f, false},
                                           StrikeCase{4, 30.f, 230.f, true},
                                           StrikeCase{5, 5.f, 205.f, true}));

TEST(Lightning, JumpsOntoTheFirstEnemyStrikesAllAroundOnceThenCoolsDown) {
    SkillWorld w;
    w.skills->noLightningTime = 2.f;
    w.learn(6);
    w.h.step(2);
    LightningControl* bolt = w.live<LightningControl>().at(0);
    w.player->transform().setPosition({-2.f, 1.f});
    w.h.step(2);
    EXPECT_EQ(bolt->transform().position(), (Vec2{-2.f, 1.f})) << "rides with the player";
    StandInEnemy& a = w.enemy({0.5f, 1.f});
    // Stands about 0.92 from the first enemy, close enough to be struck although the bolt lands on
    // the other.
    StandInEnemy& b = w.enemy({1.2f, 1.6f});
    w.h.step();
    EXPECT_FALSE(bolt->isMove);
    EXPECT_EQ(bolt->transform().position(), a.transform().position());
    EXPECT_EQ(w.cues("LightingAudio"), 1);
    // The extra 0.05 s carries the bolt just past its end, so damage, removal and cool-down can be
    // checked together.
    w.stepSeconds(skill_values::kLightningStrikeLength + 0.05f);
    EXPECT_FLOAT_EQ(1000.f - a.health, 100.f);
    EXPECT_FLOAT_EQ(1000.f - b.health, 100.f) << "struck once too";
    EXPECT_TRUE(w.live<LightningControl>().empty());
    EXPECT_TRUE(w.skills->startTimer7) << "the bolt's end starts the cool-down";
    // The 2 s cool-down starts at the bolt's end, so 2.1 s from here is enough for the next one.
    w.stepSeconds(2.1f);
    EXPECT_EQ(w.live<LightningControl>().size(), 1u) << "a new bolt after the cool-down";
}

TEST(Lightning, AMarkedEnemyDyingRaisesEveryLaterBolt) {
    SkillWorld w;
    // Learning makes it 4, the lowest level in the table above whose strike leaves a mark; at 3
    // the enemy's death would find none.
    w.skills->lightningLevel = 3;
    StandInEnemy& e = w.enemy({2.f, 0.f}, 50.f);
    w.learn(6);
    w.stepSeconds(1.f);
    ASSERT_EQ(e.injuryType, 1);
    e.Death();  // the kind's death ending, within the mark's two seconds
    EXPECT_FLOAT_EQ(w.skills->additionalLightningPower, 5.f);
}

}  // namespace
}  // namespace lf::test
