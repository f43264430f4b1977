// The level-up offer on the real panel: four distinct cards dealt one per frame, the skill
// list shrinking with the five-skill limit and with level 5, the free reroll, the pause for
// a thumb that was still tapping, and the next pending level opening the panel again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "level_up_world.hpp"
#include "skills/upgrade_reward.hpp"

namespace lf {
namespace {

using test::LevelUpWorld;

TEST(LevelUpOffer, DealsOneCardPerFrameUntilFourDistinctCardsAreOffered) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        LevelUpWorld w(seed);
        w.menu->OpenPlayerUpgradeMenu();
        for (std::size_t n = 1; n <= 4; ++n) {
            w.frames(1);
            EXPECT_EQ(w.offer->CardCount(), n);
        }
        w.frames(20);
        auto cards = w.offer->Offered();
        ASSERT_EQ(cards.size(), 4u);
        std::set<std::string> names;
        std::size_t skillCards = 0;
        for (auto& c : cards) {
            names.insert(c.name);
            skillCards += c.isSkill();
        }
        EXPECT_EQ(names.size(), 4u);
        // The lists describe exactly the cards on the row.
        EXPECT_EQ(w.offer->randomList2.size(), skillCards);
        EXPECT_EQ(w.offer->randomList1.size(), 4u - skillCards);
    }
}

TEST(LevelUpOffer, ASkillListShorterThanTheOfferFillsTheRestWithStatCards) {
    // Cards left in the skill list -> most skill cards one offer may hold.
    for (std::size_t left : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE("skill cards left " + std::to_string(left));
        LevelUpWorld w(left + 11);
        w.offer->skillReward.resize(left);
        std::size_t skillCardsSeen = 0;
        for (int round = 0; round < 12; ++round) {
            w.offer->DestroyReward();
            w.menu->OpenPlayerUpgradeMenu();
            w.frames(12);
            auto cards = w.offer->Offered();
            ASSERT_EQ(cards.size(), 4u);
            std::size_t skillCards = 0;
            for (auto& c : cards) skillCards += c.isSkill();
            EXPECT_LE(skillCards, left);
            skillCardsSeen += skillCards;
        }
        if (left == 0) {
            EXPECT_EQ(w.offer->randomLength, 1);
        } else {
            EXPECT_EQ(w.offer->randomLength, 2);
            EXPECT_GT(skillCardsSeen, 0u);  // the few skill cards left are still offered
        }
    }
}

TEST(LevelUpOffer, AStatListTooShortForAFullOfferEndsTheOfferInsteadOfHanging) {
    LevelUpWorld w;
    w.offer->skillReward.clear();
    w.offer->basicReward.resize(2);
    w.menu->OpenPlayerUpgradeMenu();
    w.frames(40);
    EXPECT_EQ(w.offer->CardCount(), 2u);
    EXPECT_TRUE(w.offer->OfferComplete());
    EXPECT_TRUE(w.offer->CardsTakeTaps());
}

TEST(LevelUpOffer, TheFifthSkillLearnedRemovesTheCardsOfTheTwoOthers) {
    LevelUpWorld w;
    for (int k : {0, 2, 4, 6}) w.learn(k);
    w.offer->DeleteOtherSkill();  // four skills: nothing leaves yet
    EXPECT_EQ(w.skillCardsLeft().size(), 7u);

    w.openAndDeal();
    // Take the jade card, whatever the offer holds: build one from its template.
    GameObject& card = w.h.scene().instantiate(*w.offer->skillReward[3], {},
                                               &w.offer->upgradeOption->gameObject());
    ASSERT_EQ(card.name(), "护体玉佩");
    card.getComponent<UpgradeReward>()->Take();
    EXPECT_EQ(w.skills->jadeLevel, 1);
    EXPECT_EQ(w.icons->skillNums, (std::vector<int>{0, 2, 4, 6, 3}));
    EXPECT_EQ(w.skillCardsLeft(),
              (std::set<std::string>{"铜钱飞剑", "火符", "护体玉佩", "摄魂铃", "五雷令"}));

    // From now on only the five learned skills are offered.
    for (int round = 0; round < 15; ++round) {
        w.openAndDeal();
        for (auto& c : w.offer->Offered()) {
            EXPECT_NE(c.skillNum, 1) << c.name;
            EXPECT_NE(c.skillNum, 5) << c.name;
        }
        ASSERT_TRUE(w.offer->PickCard(0));
        w.frames(1);
    }
}

TEST(LevelUpOffer, ASkillAtLevelFiveIsNeverOfferedAgain) {
    LevelUpWorld w(5);
    w.learn(0);
    w.skills->swordLevel = 4;
    const float range = w.skills->swordRange;
    w.openAndDeal();
    GameObject& card = w.h.scene().instantiate(*w.offer->skillReward[0], {},
                                               &w.offer->upgradeOption->gameObject());
    card.getComponent<UpgradeReward>()->Take();
    EXPECT_EQ(w.skills->swordLevel, 5);
    EXPECT_FLOAT_EQ(w.skills->swordRange, range + 1.f);
    EXPECT_EQ(w.skillCardsLeft().count("铜钱飞剑"), 0u);
    for (int round = 0; round < 20; ++round) {
        w.openAndDeal();
        for (auto& c : w.offer->Offered()) EXPECT_NE(c.skillNum, 0);
        ASSERT_TRUE(w.offer->PickCard(0));
        w.frames(1);
    }
    EXPECT_EQ(w.skills->swordLevel, 5);
}

TEST(LevelUpOffer, TakingACardAppliesItClosesThePanelAndResumesTheGame) {
    LevelUpWorld w;
    w.openAndDeal();
    EXPECT_FLOAT_EQ(w.h.scene().time().timeScale(), 0.f);
    auto cards = w.offer->Offered();
    ASSERT_EQ(cards.size(), 4u);
    ASSERT_TRUE(w.h.press(w.cardPath(cards[0].name)));
    EXPECT_FALSE(w.menu->levelUpShowing());
    EXPECT_FLOAT_EQ(w.h.scene().time().timeScale(), 1.f);
    EXPECT_EQ(w.h.audio.playCount("MenuAudio"), 1);
    // The offer is cleared for the next level-up (each card's effect is tested card by card).
    EXPECT_EQ(w.offer->randomList1.size() + w.offer->randomList2.size(), 0u);
    w.frames(1);
    EXPECT_EQ(w.offer->CardCount(), 0u);
}

TEST(LevelUpOffer, CardsIgnoreTapsWhileDealtAndForAMomentAfter) {
    LevelUpWorld w;
    w.menu->OpenPlayerUpgradeMenu();
    w.frames(4);
    ASSERT_TRUE(w.offer->OfferComplete());
    const std::string first = w.cardPath(w.offeredNames()[0]);
    // The panel has just appeared under the thumb: the tap takes nothing.
    w.h.press(first);
    EXPECT_TRUE(w.menu->levelUpShowing());
    EXPECT_EQ(w.offer->CardCount(), 4u);
    w.h.stepSeconds(w.offer->tapDelay * 0.5f);
    w.h.press(first);
    EXPECT_TRUE(w.menu->levelUpShowing());
    // Paused all along: the wait runs on unscaled time.
    EXPECT_FLOAT_EQ(w.h.scene().time().timeScale(), 0.f);
    w.h.stepSeconds(w.offer->tapDelay * 0.5f + 0.05f);
    EXPECT_TRUE(w.h.press(first));
    EXPECT_FALSE(w.menu->levelUpShowing());
}

TEST(LevelUpOffer, TheRefreshButtonRerollsOncePerLevelUp) {
    LevelUpWorld w(9);
    w.menu->OpenPlayerUpgradeMenu();
    GameObject* refresh = w.h.scene().find(level_up_panel::kRefresh);
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->activeInHierarchy());
    w.frames(4);
    w.h.press(level_up_panel::kRefresh);  // too soon: nothing
    EXPECT_EQ(w.offer->CardCount(), 4u);
    w.h.stepSeconds(0.5f);

    const auto before = w.offer->Offered();
    ASSERT_TRUE(w.h.press(level_up_panel::kRefresh));
    EXPECT_FALSE(refresh->activeSelf());
    EXPECT_EQ(w.h.audio.playCount("MenuAudio"), 1);
    w.frames(8);
    EXPECT_EQ(w.offer->CardCount(), 4u);
    EXPECT_TRUE(w.menu->levelUpShowing());
    // The new offer waits for its own moment before it takes taps.
    EXPECT_FALSE(w.offer->CardsTakeTaps());

    // The next level-up has its reroll again.
    ASSERT_TRUE(w.offer->PickCard(0));
    EXPECT_FALSE(refresh->activeInHierarchy());
    w.menu->OpenPlayerUpgradeMenu();
    EXPECT_TRUE(refresh->activeInHierarchy());
}

TEST(LevelUpOffer, EachClosingLetsThePendingLevelOpenTheNextOffer) {
    LevelUpWorld w(4);
    // Three levels' worth and not four: the next two levels cost 145..155 and 190..210.
    w.player->currentExp = 100.f + 155.f + 210.f + 1.f;
    w.frames(1);
    EXPECT_EQ(w.player->level, 2);
    EXPECT_TRUE(w.menu->levelUpShowing());
    for (int next = 3; next <= 4; ++next) {
        w.frames(30);
        EXPECT_EQ(w.player->level, next - 1);  // nothing more while the panel is open
        ASSERT_TRUE(w.h.press(w.cardPath(w.offeredNames()[0])));
        w.frames(1);
        EXPECT_EQ(w.player->level, next);
        EXPECT_TRUE(w.menu->levelUpShowing());
        EXPECT_FLOAT_EQ(w.h.scene().time().timeScale(), 0.f);
    }
    w.frames(30);
    ASSERT_TRUE(w.h.press(w.cardPath(w.offeredNames()[0])));
    w.frames(1);
    EXPECT_EQ(w.player->level, 4);
    EXPECT_FALSE(w.menu->levelUpShowing());
}

TEST(LevelUpOffer, TheAutopilotsCloseTakesTheFirstCardOnceOneIsDealt) {
    LevelUpWorld w(6);
    w.menu->OpenPlayerUpgradeMenu();
    w.menu->closeLevelUp();  // nothing dealt yet: the panel waits
    EXPECT_TRUE(w.menu->levelUpShowing());
    w.frames(4);
    auto cards = w.offer->Offered();
    ASSERT_EQ(cards.size(), 4u);
    w.menu->closeLevelUp();
    EXPECT_FALSE(w.menu->levelUpShowing());
    EXPECT_FLOAT_EQ(w.h.scene().time().timeScale(), 1.f);
}

// The level-up is answered from the keyboard or a pad: the first key shows the focus on the
// first card, Right moves along the row, Return (a pad's A) takes the focused card.
TEST(LevelUpOffer, TheKeysChooseACard) {
    test::LevelUpWorld w(3);
    w.offer->skillReward.clear();
    w.offer->basicReward.resize(4);  // 攻击, 体魄, 身法, 护甲: each shows in its own number
    w.openAndDeal();
    const std::vector<std::string> dealt = w.offeredNames();
    ASSERT_EQ(dealt.size(), 4u);
    auto tap = [&](Key k) {
        w.h.input.setKey(k, true);
        w.frames(1);
        w.h.input.setKey(k, false);
        w.frames(1);
    };
    const float attack = w.player->attackPower, health = w.player->maxHealth,
                speed = w.player->speed, defend = w.player->defend;
    tap(Key::Right);  // shows the focus on the first card
    tap(Key::Right);
    tap(Key::Right);
    EXPECT_TRUE(w.menu->levelUpShowing()) << "moving takes nothing";
    tap(Key::Confirm);
    EXPECT_FALSE(w.menu->levelUpShowing());
    const std::string& taken = dealt[2];
    EXPECT_EQ(w.player->attackPower != attack, taken == "攻击") << taken;
    EXPECT_EQ(w.player->maxHealth != health, taken == "体魄") << taken;
    EXPECT_EQ(w.player->speed != speed, taken == "身法") << taken;
    EXPECT_EQ(w.player->defend != defend, taken == "护甲") << taken;
}

}  // namespace
}  // namespace lf
