// The scheduler's cast and cool-down rules: what casts when, what it hands each object,
// how the cool-downs count and refill the icons, the shield's charges, the puppet fill and
// the thunder token's wait.
#include <gtest/gtest.h>

#include "platform/render/text_renderer.hpp"
#include "skill_world.hpp"
#include "skills/bell_control.hpp"
#include "skills/fire_control.hpp"
#include "skills/jade_control.hpp"
#include "skills/lightning_control.hpp"
#include "skills/puppet_control.hpp"
#include "skills/shields_control.hpp"
#include "skills/skill_fields.hpp"
#include "skills/sword_control.hpp"

namespace lf::test {
namespace {

// Counts the skill's pooled objects that are active now, so a cast that has run out no longer
// counts; a skill number without a template gives 0.
int madeOf(SkillWorld& w, int k) {
    const Template* t = w.templateOf(k);
    return t ? w.skills->PoolOf(*t).countActive() : 0;
}

// Skills with a cool-down from the cast: nothing before they are learned, one cast on the
// next frame once learned, and the next cast exactly when the cool-down has run.
std::string skillName(const ::testing::TestParamInfo<int>& info) {
    return kSkillFields[std::size_t(info.param)].name;
}

class CoolDownSkills : public ::testing::TestWithParam<int> {};

TEST_P(CoolDownSkills, CastOnlyWhenLearnedAndAgainAfterTheCoolDown) {
    // The row's columns are pointers to members of the skill record, so s.*(c.coolDown) and
    // s.*(c.startTimer) reach the right skill's fields and one body serves every parameter.
    const SkillFields& c = kSkillFields[std::size_t(GetParam())];
    SkillWorld w;
    SkillUseControl& s = *w.skills;
    // With the cool-down at 1 s, the waits of 0.9 s and then 0.2 s below fall on either side of
    // its end.
    s.*(c.coolDown) = 1.f;
    w.stepSeconds(0.5f);
    // countAll also includes objects resting in the pool, so a cast that had come and gone within
    // the half second would still show.
    EXPECT_EQ(w.skills->PoolOf(*w.templateOf(c.skillNum)).countAll(), 0) << "not learned: no cast";

    w.learn(c.skillNum);
    w.h.step();
    EXPECT_EQ(madeOf(w, c.skillNum), 1);
    EXPECT_TRUE(s.*(c.startTimer));
    w.stepSeconds(0.9f);
    EXPECT_TRUE(s.*(c.startTimer)) << "still cooling";
    w.stepSeconds(0.2f);  // the cool-down ends, the next frame casts again
    EXPECT_EQ(madeOf(w, c.skillNum), 2) << "cast again while the first cast still acts";
    EXPECT_TRUE(s.*(c.startTimer)) << "and counting again";
}

// Skill 5 has a null coolDown pointer, which must not be dereferenced. Skill 1 charges before it
// is learned and skill 6 starts counting after its bolt strikes, so neither follows this pattern.
INSTANTIATE_TEST_SUITE_P(Scheduler, CoolDownSkills, ::testing::Values(0, 2, 3, 4), skillName);

TEST(Scheduler, CoolDownRefillsTheIconAndResetsTheSkill) {
    SkillWorld w;
    SkillUseControl& s = *w.skills;
    s.noSwordTime = 1.f;
    s.swordNum = 3;
    w.learn(0);
    w.h.step();
    EXPECT_EQ(s.swordDirection, -1) << "three swords: +1, -1, +1, then flipped once more";
    EXPECT_FALSE(s.isSword);
    // Put far below zero so that a value near 1 s afterwards has to come from the refill. The
    // lower bound of 0.8 allows for the little the icon counts down between the refill and the
    // check.
    w.icons->skillTime1 = -5.f;
    w.stepSeconds(1.f);
    // The frame the cool-down ended refilled the icon; the icon then counts it down itself.
    EXPECT_GT(w.icons->skillTime1, 0.8f);
    EXPECT_LE(w.icons->skillTime1, 1.f);
}

TEST(Scheduler, ALearnedSkillAtLevelZeroStopsCasting) {
    SkillWorld w;
    w.skills->noBellTime = 0.5f;
    w.learn(4);
    w.h.step();
    EXPECT_EQ(madeOf(w, 4), 1);
    // Dropped while the cool-down runs. The 3 s that follow span six cool-downs of 0.5 s, so a
    // scheduler that ignored the level would have rung again.
    w.skills->bellLevel = 0;
    w.stepSeconds(3.f);
    EXPECT_EQ(madeOf(w, 4), 0) << "the last bell rang out and no new one came";
}

TEST(Scheduler, CountingUsesScaledTimeAndStandsStillWhilePaused) {
    SkillWorld w;
    w.learn(0);
    w.h.step();
    float counted = w.skills->swordTimer;
    w.scene().time().setTimeScale(0.f);
    w.stepSeconds(2.f);
    EXPECT_FLOAT_EQ(w.skills->swordTimer, counted);
}

TEST(Scheduler, AShortenedCoolDownIsComparedAtOnce) {
    SkillWorld w;
    SkillUseControl& s = *w.skills;
    w.learn(0);
    w.h.step();
    w.stepSeconds(2.5f);
    ASSERT_TRUE(s.startTimer1);
    // The level-3 card while counting: 6 s becomes 2.5 s, already reached.
    s.noSwordTime -= 3.5f;
    // The icon keeps its own count, so the cut must be applied to it as well: after 2.5 s of 6 s
    // it has about 3.5 s left, and taking off 3.5 s brings it to about zero along with the skill.
    w.icons->skillTime1 -= 3.5f;
    w.h.step();
    EXPECT_FALSE(s.startTimer1) << "the shorter cool-down is over on the next frame";
    EXPECT_TRUE(s.isSword);
    EXPECT_FLOAT_EQ(w.icons->skillTime1, 2.5f) << "the icon refilled to the new length";
    // Ending the cool-down and casting take separate frames: the first clears startTimer1 and sets
    // isSword, and the next casts and starts counting again.
    w.h.step();
    EXPECT_TRUE(s.startTimer1) << "and the sword casts again";
}

TEST(Scheduler, SwordVolleyAlternatesFromThePlayersFacing) {
    SkillWorld w;
    // Set before the skill is learned, because the volley leaves on the very next frame and takes
    // its first direction from this value.
    w.player->x_direction = -1;
    w.skills->swordNum = 2;
    w.learn(0);
    w.h.step();
    auto swords = w.live<SwordControl>();
    ASSERT_EQ(swords.size(), 2u);
    EXPECT_EQ(swords[0]->faceright, -1) << "the first flies the way the player faces";
    EXPECT_EQ(swords[1]->faceright, 1);
    EXPECT_EQ(w.cues("SwordAudio"), 1) << "one cue per volley";
}

TEST(Scheduler, FireVolleySizeFollowsFireNumAsAFloat) {
    struct Case {
        float fireNum;
        int talismans;
    };
    // The size rounds up, as a count from 0 that runs while it is below fireNum would: 0, 1 and 2
    // are below 2.5, giving three talismans, while 0 and -1 give none.
    for (Case c : {Case{1.f, 1}, Case{3.f, 3}, Case{2.5f, 3}, Case{0.f, 0}, Case{-1.f, 0}}) {
        SkillWorld w;
        w.skills->fireNum = c.fireNum;
        w.learn(2);
        w.h.step();
        EXPECT_EQ(w.live<FireControl>().size(), std::size_t(c.talismans))
            << "fireNum " << c.fireNum;
        EXPECT_TRUE(w.skills->startTimer3) << "the cool-down starts even with no talisman";
        EXPECT_EQ(w.cues("SwordAudio"), 1) << "and the cue plays";
    }
}

TEST(Scheduler, FireTalismansScatterAroundThePlayerAndAlternate) {
    // The player stands away from the origin so that the scatter check fails if talismans are
    // placed around the world's centre instead.
    SkillWorld w({4.f, -2.f});
    w.skills->fireNum = 3.f;
    w.learn(2);
    w.h.step();
    auto fire = w.live<FireControl>();
    ASSERT_EQ(fire.size(), 3u);
    float dirs[3];
    for (int i = 0; i < 3; ++i) {
        Vec2 at = fire[i]->transform().position();
        EXPECT_LE(std::fabs(at.x - 4.f), 1.5f);
        EXPECT_LE(std::fabs(at.y + 2.f), 1.5f);
        dirs[i] = fire[i]->x_direction;
    }
    EXPECT_EQ(dirs[0], 1.f);
    EXPECT_EQ(dirs[1], -1.f);
    EXPECT_EQ(dirs[2], 1.f);
}

TEST(Scheduler, JadePendantsOfOneCastSpreadOverTheCircle) {
    SkillWorld w;
    w.skills->jadeNum = 3;
    w.learn(3);
    w.h.step();
    auto jade = w.live<JadeControl>();
    ASSERT_EQ(jade.size(), 3u);
    // Handed 6.28, 8.37 and 10.47; their first frame has not turned them yet.
    EXPECT_NEAR(jade[0]->progress, 6.28f, 1e-4f);
    // The pendants are 6.28 / 3 = 2.0933 apart: 6.28 + 2.0933 = 8.3733, and one more step gives
    // 10.4667.
    EXPECT_NEAR(jade[1]->progress, 8.3733f, 1e-3f);
    EXPECT_NEAR(jade[2]->progress, 10.4667f, 1e-3f);
    w.stepSeconds(w.skills->noJadeTime + 0.05f);
    // Three steps of 2.0933 add one full 6.28 per cast, so a cast starting at 6.28 ends at 12.56.
    // Without the reset the second cast would end at 18.84.
    EXPECT_NEAR(w.skills->jadePosition, 6.28f * 2.f, 1e-3f) << "reset to 6.28, then the next cast";
}

TEST(Scheduler, BellCastPlaysItsCue) {
    SkillWorld w;
    w.learn(4);
    w.h.step();
    EXPECT_EQ(w.live<BellControl>().size(), 1u);
    EXPECT_EQ(w.cues("BellAudio"), 1);
}

TEST(Scheduler, PuppetsFillOnePerFrameAndStay) {
    SkillWorld w;
    w.learn(5);
    w.h.step();
    EXPECT_EQ(w.live<PuppetControl>().size(), 1u);
    EXPECT_EQ(w.skills->currentPuppetNum, 1);
    w.stepSeconds(2.f);
    EXPECT_EQ(w.live<PuppetControl>().size(), 1u) << "no cool-down: the puppet just stays";
    w.skills->puppetNum = 3;
    w.h.step();
    EXPECT_EQ(w.live<PuppetControl>().size(), 2u) << "one more per frame";
    w.h.step();
    EXPECT_EQ(w.live<PuppetControl>().size(), 3u);
    Vec2 at = w.live<PuppetControl>()[2]->transform().position();
    // A puppet appears within 1 unit of the player on x; the extra term allows for 0.05 s of
    // walking before the check.
    EXPECT_LE(std::fabs(at.x), 1.f + w.skills->puppetSpeed * 0.05f);
}

TEST(Scheduler, ThunderTokenWaitsForItsBoltBeforeCountingDown) {
    SkillWorld w;
    w.learn(6);
    w.h.step();
    EXPECT_EQ(w.live<LightningControl>().size(), 1u);
    w.stepSeconds(30.f);
    EXPECT_EQ(w.live<LightningControl>().size(), 1u) << "no enemy near: the bolt waits";
    EXPECT_FALSE(w.skills->startTimer7);
    // With both flags false the token can neither cast again nor count down, so it stays in this
    // state while the bolt waits.
    EXPECT_FALSE(w.skills->isLightning);
    EXPECT_EQ(w.skills->lightningTimer, 0.f);
    EXPECT_EQ(w.cues("LightingAudio"), 0);
}

TEST(Scheduler, ThunderTimeGainedWhileTheBoltWaitsEndsTheCoolDownAtOnce) {
    SkillWorld w;
    w.learn(6);
    w.h.step();
    // Level-5 attacks while the bolt is out: the counted time grows, the icon time falls.
    w.skills->lightningTimer = 13.5f;
    w.icons->skillTime7 -= 13.5f;
    w.skills->startTimer7 = true;  // the bolt has struck
    w.h.step();
    EXPECT_FALSE(w.skills->startTimer7);
    EXPECT_TRUE(w.skills->isLightning);
    EXPECT_FLOAT_EQ(w.icons->skillTime7, w.skills->noLightningTime) << "refilled";
}

// ---- Shield ---------------------------------------------------------------------------

TEST(Shield, ChargesGatherBeforeItIsLearnedAndItRisesAtOnce) {
    SkillWorld w;
    SkillUseControl& s = *w.skills;
    // A run starts with a charge ready, so the count and the ready flag are cleared to watch one
    // gather from nothing.
    s.shieldNum = 0;
    s.isShield = false;
    s.noShieldTime = 2.f;
    w.stepSeconds(1.f);
    EXPECT_TRUE(s.startTimer2) << "charging from the start of the run";
    w.stepSeconds(1.1f);
    EXPECT_EQ(s.shieldNum, 1);
    EXPECT_FALSE(s.startTimer2) << "full";
    EXPECT_TRUE(s.isShield);
    EXPECT_FALSE(s.shielding) << "not learned: nothing raised";
    // The shield has no icon until it is learned, so nothing counts this time down and it stays at
    // exactly the refilled 2 s.
    EXPECT_FLOAT_EQ(w.icons->skillTime2, 2.f);
    w.learn(1);
    w.h.step();
    EXPECT_TRUE(s.shielding);
    EXPECT_EQ(w.live<ShieldsControl>().size(), 1u);
}

TEST(Shield, AbsorbsAHitDropsAndComesBackWhenRecharged) {
    SkillWorld w;
    SkillUseControl& s = *w.skills;
    s.noShieldTime = 3.f;
    w.learn(1);
    w.h.step();
    ASSERT_TRUE(s.shielding);
    w.player->PlayerHurt(50.f);
    EXPECT_FLOAT_EQ(w.player->currentHealth, 1000.f) << "absorbed";
    EXPECT_FALSE(s.shielding);
    EXPECT_EQ(s.shieldNum, 0);
    // PlayerHurt spends the charge and clears shielding at once, but the mirror object needs
    // frames to run before it goes.
    w.h.step(2);
    EXPECT_TRUE(w.live<ShieldsControl>().empty()) << "the mirror goes with the last charge";
    w.stepSeconds(3.1f);
    EXPECT_EQ(s.shieldNum, 1);
    EXPECT_TRUE(s.shielding) << "raised again when the charge completed";
    EXPECT_EQ(w.live<ShieldsControl>().size(), 1u);
    // countAll includes resting objects, so a total of 1 after two raisings shows that the dropped
    // mirror went back to the pool and was taken out again.
    EXPECT_EQ(w.skills->PoolOf(*s.shield).countAll(), 1) << "the same mirror, reused";
}

TEST(Shield, TwoChargesKeepTheMirrorUpAfterOneHit) {
    SkillWorld w;
    SkillUseControl& s = *w.skills;
    s.shieldMaxNum = 2;
    s.noShieldTime = 1.f;
    w.learn(1);
    // The run starts with one charge, and 1.2 s is enough for one more at 1 s each, which fills
    // the maximum of two.
    w.stepSeconds(1.2f);
    ASSERT_EQ(s.shieldNum, 2);
    w.player->PlayerHurt(50.f);
    EXPECT_TRUE(s.shielding);
    EXPECT_EQ(s.shieldNum, 1);
    // Two frames let the mirror's text catch up with the record while staying far short of the 1 s
    // that would restore the charge.
    w.h.step(2);
    auto mirror = w.live<ShieldsControl>();
    ASSERT_EQ(mirror.size(), 1u);
    ASSERT_NE(mirror[0]->shieldNumText, nullptr);
    EXPECT_EQ(mirror[0]->shieldNumText->text, "1");
}

}  // namespace
}  // namespace lf::test
