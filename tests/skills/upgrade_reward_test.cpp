// What each level-up card does: the eight stat cards on the player, and the seven skill
// cards from learning through level 5, checked against every number of the skill record
// so that a step that touches the wrong value shows.
#include "skills/upgrade_reward.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "level_up_world.hpp"

namespace lf {
namespace {

using test::LevelUpWorld;

// Takes the card of the given template as its button would, on a panel that is showing.
void take(LevelUpWorld& w, const Template& card) {
    // No frame runs between opening the panel and taking the card, so the random offer plays no
    // part in what is picked.
    w.menu->OpenPlayerUpgradeMenu();
    // The card is built straight from its template under upgradeOption, which lets a test choose
    // the card instead of waiting for it to be dealt.
    GameObject& o = w.h.scene().instantiate(card, {}, &w.offer->upgradeOption->gameObject());
    // A failed ASSERT returns from this helper only. The calling test goes on with the failure
    // recorded, so its later checks may fail as well.
    ASSERT_TRUE(o.getComponent<UpgradeReward>()->Take());
}

// Finds a stat card by its title. An unknown title fails the test but still returns the first
// card, because a reference has to refer to something; the list must therefore not be empty.
const Template& statCard(const char* title) {
    for (const Template& t : levelUpCards().stats)
        if (t.name == title) return t;
    ADD_FAILURE() << "no stat card " << title;
    return levelUpCards().stats.front();
}

// Each case gets a fresh world, so no raise carries over from one card to the next. The stats are
// copied before the pick and handed to the check together with the live player.
TEST(StatCards, EachRaisesItsStat) {
    struct Case {
        const char* card;
        std::function<void(const PlayerController& before, const PlayerController& after)> check;
    } cases[] = {
        {"攻击",
         [](auto& b, auto& a) {
             // The raise is drawn at random, so one pick can only be held to its bounds.
             // TheRandomRaisesCoverTheirWholeRange checks the exact values.
             EXPECT_GE(a.attackPower - b.attackPower, 5.f);
             EXPECT_LE(a.attackPower - b.attackPower, 8.f);
         }},
        {"体魄",
         [](auto& b, auto& a) {
             EXPECT_FLOAT_EQ(a.maxHealth, b.maxHealth + 20.f);
             EXPECT_FLOAT_EQ(a.currentHealth, b.currentHealth);  // the new room is empty
             EXPECT_FLOAT_EQ(a.lifeRecover, b.lifeRecover + 0.2f);
         }},
        {"身法",
         [](auto& b, auto& a) {
             EXPECT_FLOAT_EQ(a.speed, b.speed * 1.05f);
             // The wait shrinks by the same factor that the attack speed grows by: a wait of 1
             // becomes 0.8 while a speed of 1 becomes 1.25.
             EXPECT_FLOAT_EQ(a.afterAttackTime, b.afterAttackTime / 1.25f);
             EXPECT_FLOAT_EQ(a.attackSpeed, b.attackSpeed * 1.25f);
         }},
        {"护甲",
         [](auto& b, auto& a) {
             EXPECT_GE(a.defend - b.defend, 2.f);
             EXPECT_LE(a.defend - b.defend, 5.f);
         }},
        {"悟性", [](auto& b, auto& a) { EXPECT_FLOAT_EQ(a.addExp, b.addExp + 0.1f); }},
        {"法域", [](auto& b, auto& a) { EXPECT_FLOAT_EQ(a.attackRange, b.attackRange + 0.15f); }},
        {"法力",
         [](auto& b, auto& a) {
             EXPECT_GE(a.magicPower - b.magicPower, 4.f);
             EXPECT_LE(a.magicPower - b.magicPower, 6.f);
         }},
        {"御灵",
         [](auto& b, auto& a) { EXPECT_FLOAT_EQ(a.petAttackSpeed, b.petAttackSpeed + 0.3f); }},
    };
    // A stat card added without a case here stops the test, so no card goes unchecked.
    ASSERT_EQ(levelUpCards().stats.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        LevelUpWorld w;
        // Set before the copy is made, so the 体魄 case starts from 60. A card that also healed by
        // its 20 would give 80 and fail.
        w.player->currentHealth = 60.f;
        // A bare controller that only holds the old numbers. It carries just the fields copied
        // below, so a check that reads another stat needs that stat copied here too, or it
        // compares with the default.
        PlayerController before;
        before.maxHealth = w.player->maxHealth, before.currentHealth = w.player->currentHealth;
        before.attackPower = w.player->attackPower, before.defend = w.player->defend;
        before.speed = w.player->speed, before.lifeRecover = w.player->lifeRecover;
        before.addExp = w.player->addExp, before.magicPower = w.player->magicPower;
        before.petAttackSpeed = w.player->petAttackSpeed,
        before.attackSpeed = w.player->attackSpeed;
        before.afterAttackTime = w.player->afterAttackTime,
        before.attackRange = w.player->attackRange;
        take(w, statCard(c.card));
        c.check(before, *w.player);
        EXPECT_FALSE(w.menu->levelUpShowing());
    }
}

// Sixty picks of each card collect the distinct raises, and the sets must match exactly: a missing
// value fails as surely as one out of range. With even draws, a given one of four values is missed
// with chance 0.75 to the power 60, about 3 in 100 million.
TEST(StatCards, TheRandomRaisesCoverTheirWholeRange) {
    LevelUpWorld w(21);
    std::set<float> attack, defend, magic;
    for (int i = 0; i < 60; ++i) {
        // All three stats are read before the first pick, which works as long as none of these
        // cards touches the stat of another.
        float a = w.player->attackPower, d = w.player->defend, m = w.player->magicPower;
        take(w, statCard("攻击"));
        take(w, statCard("护甲"));
        take(w, statCard("法力"));
        // The set compares floats exactly, so each difference has to come out as a whole number.
        attack.insert(w.player->attackPower - a);
        defend.insert(w.player->defend - d);
        magic.insert(w.player->magicPower - m);
    }
    EXPECT_EQ(attack, (std::set<float>{5, 6, 7, 8}));
    EXPECT_EQ(defend, (std::set<float>{2, 3, 4, 5}));
    EXPECT_EQ(magic, (std::set<float>{4, 5, 6}));
}

// Every number a skill card may change, by name.
std::map<std::string, float> record(const SkillUseControl& s, const SkillIconControl& i) {
    // Whole-number fields become floats so that one map holds everything. The skill levels are
    // left out on purpose of the comparison: learning raises a level yet must leave this record
    // equal. The keys are the names used by the steps below.
    return {
        {"swordAttackPower", s.swordAttackPower},
        {"noSwordTime", s.noSwordTime},
        {"swordNum", float(s.swordNum)},
        {"swordRange", s.swordRange},
        {"noShieldTime", s.noShieldTime},
        {"shieldMaxNum", float(s.shieldMaxNum)},
        {"fireAttackPower", s.fireAttackPower},
        {"noFireTime", s.noFireTime},
        {"fireNum", s.fireNum},
        {"jadeAttackPower", s.jadeAttackPower},
        {"noJadeTime", s.noJadeTime},
        {"jadeNum", float(s.jadeNum)},
        {"belling", s.belling},
        {"bellRange", s.bellRange},
        {"bellEffectTime", s.bellEffectTime},
        {"bellEffectPower", s.bellEffectPower},
        {"puppetAttack", s.puppetAttack},
        {"puppetAttackTiming", s.puppetAttackTiming},
        {"puppetNum", float(s.puppetNum)},
        {"noLightningTime", s.noLightningTime},
        {"skillTime1", i.skillTime1},
        {"skillTime2", i.skillTime2},
        {"skillTime3", i.skillTime3},
        {"skillTime4", i.skillTime4},
        {"skillTime5", i.skillTime5},
        {"skillTime6", i.skillTime6},
        {"skillTime7", i.skillTime7},
    };
}

using Values = std::map<std::string, float>;

// Each step lists only the values it changes, as differences. Whatever it does not list is
// expected to stay as it was, so a card that touches the wrong value fails too.
TEST(SkillCards, EachLevelStepChangesExactlyItsValues) {
    struct Case {
        int skill;
        // The change each pick makes, from level 1 to 2, 2 to 3, 3 to 4 and 4 to 5; a function
        // of the values before the pick, for the steps that multiply or set.
        std::function<Values(const Values& v)> steps[4];
    } cases[] = {
        {0,
         {[](auto&) {
              return Values{{"swordAttackPower", 10}};
          },
          [](auto&) {
              // The wait and the icon's time must drop together. The icon times count from one, so
              // skill 0 goes with skillTime1 and skill 6 with skillTime7.
              return Values{{"swordAttackPower", 10}, {"noSwordTime", -2}, {"skillTime1", -2}};
          },
          [](auto&) {
              return Values{{"swordAttackPower", 10}, {"swordNum", 1}};
          },
          [](auto&) {
              return Values{{"swordRange", 1}};
          }}},
        {1,
         {[](auto&) {
              return Values{{"noShieldTime", -10}, {"skillTime2", -10}};
          },
          [](auto&) {
              return Values{{"noShieldTime", -10}, {"skillTime2", -10}};
          },
          [](auto&) {
              return Values{{"noShieldTime", -10}, {"skillTime2", -10}};
          },
          [](auto&) {
              return Values{{"shieldMaxNum", 1}};
          }}},
        {2,
         {[](auto&) {
              return Values{{"fireAttackPower", 10}};
          },
          [](auto&) {
              return Values{{"fireAttackPower", 10}, {"noFireTime", -2}, {"skillTime3", -2}};
          },
          [](auto&) {
              return Values{{"fireAttackPower", 10}};
          },
          [](auto&) {
              return Values{{"fireNum", 2}};
          }}},
        {3,
         {[](auto&) {
              return Values{{"jadeAttackPower", 5}, {"jadeNum", 1}};
          },
          [](auto&) {
              return Values{{"noJadeTime", -2}, {"skillTime4", -2}, {"jadeNum", 1}};
          },
          [](auto&) {
              return Values{{"jadeAttackPower", 5}, {"jadeNum", 1}};
          },
          [](auto&) {
              return Values{{"jadeNum", 1}};
          }}},
        {4,
         {[](auto&) {
              return Values{{"belling", 1}};
          },
          [](auto& v) {
              // Adding half of the current value multiplies it by 1.5: a range of 4 gives a change
              // of 2 and an expected 6.
              return Values{{"bellRange", v.at("bellRange") * 0.5f}};
          },
          [](auto&) {
              return Values{{"bellEffectTime", 1}};
          },
          [](auto& v) {
              // The difference to 0.99 makes this a set, not a raise: from 0.5 the change is 0.49,
              // and the result is 0.99 from any start.
              return Values{{"bellEffectPower", 0.99f - v.at("bellEffectPower")}};
          }}},
        {5,
         {[](auto&) {
              return Values{{"puppetAttack", 15}};
          },
          [](auto& v) {
              // Taking away half leaves half: a timing of 2 changes by -1 and ends at 1.
              return Values{{"puppetAttackTiming", -v.at("puppetAttackTiming") * 0.5f}};
          },
          [](auto&) { return Values{}; },
          [](auto&) {
              return Values{{"puppetNum", 1}};
          }}},
        {6,
         {[](auto&) { return Values{}; },
          [](auto&) {
              return Values{{"noLightningTime", -5}, {"skillTime7", -5}};
          },
          [](auto&) { return Values{}; }, [](auto&) { return Values{}; }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.skill));
        LevelUpWorld w;
        // This refers to the template, not to the slot in the list. The list loses its entry at
        // level 5, while the name is still read afterwards.
        const Template& card = *w.offer->skillReward[std::size_t(c.skill)];
        // The list is indexed by skill number, so its order has to match the numbering before the
        // steps mean anything.
        ASSERT_EQ(card.name, UpgradeReward::SkillCardName(c.skill));

        // Not learned: the first pick teaches it (icon, level 1) and changes no value.
        Values v = record(*w.skills, *w.icons);
        take(w, card);
        EXPECT_EQ(w.skills->LevelOf(c.skill), 1);
        EXPECT_EQ(w.icons->skillNums, std::vector<int>{c.skill});
        EXPECT_EQ(record(*w.skills, *w.icons), v);

        // The level before the pick selects the step: level 1 uses steps[0], and level 4 uses
        // steps[3], which leads to level 5.
        for (int level = 1; level <= 4; ++level) {
            SCOPED_TRACE("from level " + std::to_string(level));
            v = record(*w.skills, *w.icons);
            Values expected = v;
            // The step sees the values from before the pick. A misspelled name does not slip
            // through: it starts at 0 here and becomes the change, while the record read after the
            // pick gives 0 for it.
            for (auto& [name, delta] : c.steps[level - 1](v)) expected[name] += delta;
            take(w, card);
            EXPECT_EQ(w.skills->LevelOf(c.skill), level + 1);
            Values now = record(*w.skills, *w.icons);
            // Runs over the whole record, not just the changed names. The float comparison allows
            // for rounding in the steps that multiply.
            for (auto& [name, value] : expected) EXPECT_FLOAT_EQ(now[name], value) << name;
            // The card leaves the offer exactly when the skill reaches level 5.
            EXPECT_EQ(w.skillCardsLeft().count(card.name), level == 4 ? 0u : 1u);
        }
        EXPECT_EQ(w.icons->skillNums, std::vector<int>{c.skill});  // one icon, ever
    }
}

TEST(SkillCards, ACardTakenAtLevelFiveChangesNothing) {
    LevelUpWorld w;
    w.learn(1);
    // The level is set directly, not reached through picks, so the card is still in the list and
    // can be taken below.
    w.skills->shieldLevel = 5;
    Values v = record(*w.skills, *w.icons);
    // The helper also requires Take to return true, so a card with nothing left to give still
    // counts as taken and closes the panel.
    take(w, *w.offer->skillReward[1]);
    EXPECT_EQ(w.skills->shieldLevel, 5);
    EXPECT_EQ(record(*w.skills, *w.icons), v);
    EXPECT_FALSE(w.menu->levelUpShowing());
}

}  // namespace
}  // namespace lf
