// The bag in a run: entries for the goods held, each good's use and its limits (the run's
// uses, once-per-run goods, full health, nothing held), the detail panel closing on the last
// piece, opening and closing over the pause menu, nothing used while dying; and the buffs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include "../core/run_core_fixture.hpp"
#include "content/bag_panel.hpp"
#include "items/buff_system.hpp"
#include "items/my_bag_ctrl.hpp"
#include "platform/time/time.hpp"

namespace lf {
namespace {

using test::RunCore;

// Every key and value of the store, as one text.
std::string snapshot(const PrefStore& store) {
    // Each entry becomes key=value; so two bread give "BreadNum=2;". Comparing the texts from
    // before and after an action covers all keys at once, including ones the test doesn't name.
    std::string out;
    for (const PrefEntry& e : store.entries())
        out += e.key + "=" +
               std::visit(
                   [](const auto& v) {
                       // The test has to be made at compile time, because std::to_string has no
                       // overload for a string. Both branches yield std::string, as std::visit
                       // needs a single return type.
                       if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                           return v;
                       else
                           return std::to_string(v);
                   },
                   e.value) +
               ";";
    return out;
}

// A run with the bag panel and the buff system added to the core fixture. Call startWith() before
// anything else: it fills the pointers, which belong to the scene it builds.
struct BagRun : RunCore {
    MyBagCtrl* bag = nullptr;
    BuffSystem* buffs = nullptr;

    void startWith(std::initializer_list<std::pair<const char*, int>> held) {
        // The counts go into the store before the scene is built, so they are there for whatever
        // reads them at start.
        for (auto [key, n] : held) h.store.setInt(key, n);
        start(Parts{}, [&](Scene& s) {
            buildBagPanel(menu->gameObject(), *menu);
            buffs = &s.createObject("BuffSystem").addComponent<BuffSystem>();
        });
        bag = MyBagCtrl::instance;
        frames(1);
    }
    std::string entry(int id) {
        return std::string(bag_panel::kEntries) + "/" + std::to_string(id);
    }
    // Selects good id as a press on its entry would, and presses use.
    bool use(int id) {
        // Setting itemId directly skips the panel, so a good can be used while the bag is closed
        // and even when it has no entry to press.
        bag->itemId = id;
        return bag->UseMyBag();
    }
    int held(const char* key) { return h.store.getInt(key, 0); }
};

TEST(Bag, ListsTheGoodsHeldWithTheirCountsAndOpensFromThePauseMenu) {
    BagRun run;
    run.startWith({{"BreadNum", 2}, {"ViolentPotionNum", 1}});
    ASSERT_TRUE(run.h.press(run_menus::kPauseButton));
    ASSERT_TRUE(run.h.press(run_menus::kOpenBag));
    run.frames(2);  // the entries are made at the bag's first frame and count from the next
    EXPECT_TRUE(run.shown(bag_panel::kRoot));
    EXPECT_EQ(run.h.label(run.entry(2) + "/text_name"), "肉包子");
    EXPECT_EQ(run.h.label(run.entry(2) + "/text_num"), "2");
    EXPECT_EQ(run.h.label(run.entry(3) + "/text_num"), "1");
    // Ids follow the goods, not the position in the list: 2 is BreadNum and 3 is ViolentPotionNum,
    // while 0 and 5 have no count in the store here.
    EXPECT_EQ(run.h.scene().find(run.entry(0)), nullptr);  // none held: removed
    EXPECT_EQ(run.h.scene().find(run.entry(5)), nullptr);
    EXPECT_FALSE(run.shown(bag_panel::kDetail));
    EXPECT_EQ(run.h.label(bag_panel::kUseNum), std::to_string(run.gm->useNum));
    ASSERT_TRUE(run.h.press(run.entry(2)));
    run.frames(1);
    EXPECT_TRUE(run.shown(bag_panel::kDetail));
    EXPECT_EQ(run.h.label(bag_panel::kItemName), "肉包子");

    // Closing hands back the pause menu's stopped clock, not a running game under it.
    ASSERT_TRUE(run.h.press(bag_panel::kClose));
    EXPECT_FALSE(run.shown(bag_panel::kRoot));
    EXPECT_TRUE(run.menu->pauseShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
    // The clock runs again only when the pause menu itself is left.
    run.menu->ContinueGame();
    EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
}

TEST(Bag, EachGoodTakesEffectSpendsAPieceAndAUse) {
    BagRun run;
    run.startWith({{"RebornNum", 1},
                   {"GodSpeedNum", 2},
                   {"BreadNum", 3},
                   {"ViolentPotionNum", 2},
                   {"SolidPotionNum", 2},
                   {"LifePotionNum", 2}});
    PlayerController& p = *run.player;
    // Enough for one use of each of the six goods, which leaves 10 - 6 = 4 at the end.
    run.gm->useNum = 10;
    p.currentHealth = 20.f;
    ASSERT_TRUE(run.use(0));
    EXPECT_FLOAT_EQ(p.currentHealth, 100.f);
    EXPECT_TRUE(run.gm->isReborn);
    ASSERT_TRUE(run.use(1));
    EXPECT_FLOAT_EQ(p.speedBuff, 0.15f);
    // Lowered from the full health good 0 gave, since the bun is refused at full health. Its 40
    // points then take 90 to 130.
    p.currentHealth = 90.f;
    ASSERT_TRUE(run.use(2));
    EXPECT_FLOAT_EQ(p.currentHealth, 130.f);  // not capped: regeneration trims it
    ASSERT_TRUE(run.use(3));
    EXPECT_FLOAT_EQ(p.attackBuff, 0.3f);
    EXPECT_FLOAT_EQ(p.attackSpeedBuff, 0.5f);
    ASSERT_TRUE(run.use(4));
    EXPECT_FLOAT_EQ(p.defend, 5.f);
    // The armour goes into defend itself; defendBuff is a separate field and must stay untouched.
    EXPECT_FLOAT_EQ(p.defendBuff, 0.f);
    ASSERT_TRUE(run.use(5));
    EXPECT_FLOAT_EQ(p.lifeRecover, 1.f);
    EXPECT_EQ(run.gm->useNum, 4);
    // Each count is one less than the run began with, so a good that spent nothing, or spent
    // another good's piece, shows up under its key.
    for (auto [key, left] : {std::pair{"RebornNum", 0},
                             {"GodSpeedNum", 1},
                             {"BreadNum", 2},
                             {"ViolentPotionNum", 1},
                             {"SolidPotionNum", 1},
                             {"LifePotionNum", 1}})
        EXPECT_EQ(run.held(key), left) << key;
}

// Each case breaks one condition for using a good, then checks that the attempt is refused and
// logged and leaves the store, the remaining uses, health and attack as they were.
TEST(Bag, RefusedUsesChangeNothingAndSayWhy) {
    struct Case {
        const char* what;
        int id;
        std::function<void(BagRun&)> setUp;
    } cases[] = {
        {"a once-per-run good a second time", 3, [](BagRun& r) { r.use(3); }},
        {"the revive charm after the revive offer", 0, [](BagRun& r) { r.gm->isReborn = true; }},
        {"the meat bun at full health", 2, [](BagRun&) {}},
        {"the meat bun with no uses left", 2,
         [](BagRun& r) {
             r.gm->useNum = 0;
             // Health is lowered too, otherwise full health alone would refuse the bun and the
             // missing uses would go untested.
             r.player->currentHealth = 50.f;
         }},
        {"a good none of is held", 4, [](BagRun& r) { r.h.store.setInt("SolidPotionNum", 0); }},
        {"a good held below zero", 5, [](BagRun& r) { r.h.store.setInt("LifePotionNum", -3); }},
        {"anything while the player is dying", 2, [](BagRun& r) { r.player->currentHealth = 0.f; }},
        {"anything once the run has ended", 1, [](BagRun& r) { r.menu->GameOver(); }},
        {"an id that is no good's", 9, [](BagRun&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new run for each case keeps one case's ended run or spent goods from causing the next
        // refusal.
        BagRun run;
        // Two of everything, so that only the cases that empty a count themselves can fail for
        // having none.
        run.startWith({{"RebornNum", 2},
                       {"GodSpeedNum", 2},
                       {"BreadNum", 2},
                       {"ViolentPotionNum", 2},
                       {"SolidPotionNum", 2},
                       {"LifePotionNum", 2}});
        c.setUp(run);
        // Taken after setUp, whose own changes to the store and player are part of the starting
        // state.
        std::string before = snapshot(run.h.store);
        int uses = run.gm->useNum;
        float health = run.player->currentHealth, attack = run.player->attackBuff;
        // Clears what starting and setUp logged, so the message found below comes from this
        // attempt.
        run.h.log.clear();
        EXPECT_FALSE(run.use(c.id));
        EXPECT_TRUE(run.h.log.contains("无法使用"));
        EXPECT_EQ(snapshot(run.h.store), before);
        EXPECT_EQ(run.gm->useNum, uses);
        EXPECT_FLOAT_EQ(run.player->currentHealth, health);
        EXPECT_FLOAT_EQ(run.player->attackBuff, attack);
    }
}

TEST(Bag, TheLastPieceClosesTheDetailAndItsEntryGoesTheFrameAfter) {
    BagRun run;
    run.startWith({{"BreadNum", 1}});
    run.menu->PauseGame();
    run.menu->OpenMyBag();
    run.frames(2);
    // The bun needs missing health to be accepted: 30 + 40 gives the 70 checked below.
    run.player->currentHealth = 30.f;
    ASSERT_TRUE(run.h.press(run.entry(2)));
    run.frames(1);
    ASSERT_TRUE(run.h.press(bag_panel::kUse));
    EXPECT_FLOAT_EQ(run.player->currentHealth, 70.f);
    // The frames are stepped one at a time because the detail panel closes first and the entry is
    // removed on the following frame.
    run.frames(1);
    EXPECT_FALSE(run.shown(bag_panel::kDetail));
    run.frames(1);
    EXPECT_EQ(run.h.scene().find(run.entry(2)), nullptr);
}

TEST(Bag, OpensOnlyDuringPlayAndGivesBackTheTimeScaleItFound) {
    BagRun run;
    run.startWith({{"BreadNum", 1}});
    // Straight from play: the bag stops the game and starts it again.
    run.menu->OpenMyBag();
    // With no pause menu open beforehand the scale found is 1, so closing must return 1 here,
    // where the pause menu case returns 0.
    EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
    run.menu->CloseMyBag();
    EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
    // The player at 0 health is dying: the bag stays shut.
    run.player->currentHealth = 0.f;
    run.menu->OpenMyBag();
    EXPECT_FALSE(run.menu->bagShowing());
    // Health is restored so that the ended run is the only thing left that can keep the bag shut.
    run.player->currentHealth = 50.f;
    run.menu->GameOver();
    run.menu->OpenMyBag();
    EXPECT_FALSE(run.menu->bagShowing());
}

// Calls the buff system directly, with no goods held, so neither the bag's use limit nor its
// once-per-run rule gets in the way of stacking.
TEST(Buffs, StackForTheRestOfTheRunIntoTheirOwnPlayerFields) {
    BagRun run;
    run.startWith({});
    BuffSystem& b = *run.buffs;
    b.AttackBuff(0.3f);
    b.AttackBuff(0.3f);
    b.SpeedBuff(0.15f);
    b.AttackSpeedBuff(0.5f);
    b.DefendBuff(5.f);
    b.DefendBuff(5.f);
    b.LifeBuff(1.f);
    // The system's own total and the player's field must agree: 0.3 + 0.3 gives 0.6 in both.
    EXPECT_FLOAT_EQ(b.attackBuffNum, 0.6f);
    EXPECT_FLOAT_EQ(run.player->attackBuff, 0.6f);
    EXPECT_FLOAT_EQ(run.player->speedBuff, 0.15f);
    EXPECT_FLOAT_EQ(run.player->attackSpeedBuff, 0.5f);
    EXPECT_FLOAT_EQ(b.defendBuffNum, 10.f);
    // Two calls of 5 add up to 10 in defend, while defendBuff stays 0.
    EXPECT_FLOAT_EQ(run.player->defend, 10.f);
    EXPECT_FLOAT_EQ(run.player->defendBuff, 0.f);
    EXPECT_FLOAT_EQ(run.player->lifeRecover, 1.f);
    run.minutes(2);  // nothing wears off
    EXPECT_FLOAT_EQ(run.player->attackBuff, 0.6f);
}

}  // namespace
}  // namespace lf
