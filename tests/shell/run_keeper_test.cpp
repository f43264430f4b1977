// Never losing a run: switching away pauses it (and leaves the other overlays alone), the run
// is kept at each minute and whenever the app may vanish, a continued run stands where the
// kept one stood, and a normal end forgets it, paying its coins once.
#include "shell/run_keeper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "content/run_menus.hpp"
#include "content/run_scene.hpp"
#include "core/death_menu_control.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/run_bounds.hpp"
#include "core/skill_icon_control.hpp"
#include "harness/scene_harness.hpp"
#include "platform/input/input_state.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/label.hpp"
#include "player/player_controller.hpp"
#include "player/player_role02.hpp"
#include "player/small_ghost.hpp"
#include "progression/run_difficulty.hpp"
#include "shell/anti_cheat_system.hpp"
#include "skills/skill_use_control.hpp"
#include "skills/upgrade_reward.hpp"

namespace lf {
namespace {

// The experience a level set by hand stands at, as the level rule would have left it.
void onTheCurve(PlayerController& p) {
    const run_bounds::CurvePoint at = run_bounds::curveAt(p.level);
    p.upExp = at.upExp;
    p.maxExp = float(at.minMaxExp);
}

// A whole run scene, headless; continued() builds the continuing one over the same store.
struct KeptRunRig {
    test::SceneHarness h{21};
    KeptRunRig() {
        for (const SoundRecipe& r : soundRecipes())
            h.audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
    }
    void fresh() {
        h.build(buildRunScene);
        h.step(2);
    }
    void continued() {
        h.build(buildContinuedRunScene);
        h.step(3);
    }
    Globalmanager& gm() { return *Globalmanager::instance; }
    PlayerController& player() { return *Globalmanager::player; }
    MenuControl2& menu() { return *MenuControl2::instance; }
    RunKeeper& keeper() { return *RunKeeper::instance; }
    float timeScale() { return h.scene().time().timeScale(); }
    SnapshotDecode kept() {
        const std::optional<HashKey> key = AntiCheatSystem::SaveKey(h.store);
        return key ? decodeRunSnapshot(h.store.getString(kKeptRunKey), *key) : SnapshotDecode{};
    }
    bool keeps() { return h.store.hasKey(kKeptRunKey); }
    void switchAway(AppEvent e) {
        h.input.noteAppEvent(e);
        h.step();
    }
};

TEST(RunKeeper, SwitchingAwayPausesAndNothingResumesOnItsOwn) {
    for (AppEvent e : {AppEvent::FocusLost, AppEvent::Background}) {
        SCOPED_TRACE(int(e));
        KeptRunRig run;
        run.fresh();
        run.h.stepSeconds(2.f);
        run.switchAway(e);
        EXPECT_TRUE(run.menu().pauseShowing());
        EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
        const int second = run.gm().second;
        run.h.stepSeconds(3.f);  // the player is back: nothing has moved on
        EXPECT_TRUE(run.menu().pauseShowing());
        EXPECT_EQ(run.gm().second, second);
        // A second switch while paused leaves the pause menu as it is.
        run.switchAway(e);
        EXPECT_TRUE(run.menu().pauseShowing());
        ASSERT_TRUE(run.h.press(run_menus::kContinue));
        run.h.stepSeconds(1.1f);
        EXPECT_EQ(run.gm().second, second + 1);
    }
}

// What already stops play stays on screen alone; the run keeps going only where the player
// says so.
TEST(RunKeeper, SwitchingAwayLeavesOtherOverlaysAsTheyAre) {
    {
        KeptRunRig run;  // a level-up: its card is still to be taken, then play goes on
        run.fresh();
        run.player().currentExp = run.player().maxExp;
        run.h.step(8);
        ASSERT_TRUE(run.menu().levelUpShowing());
        run.switchAway(AppEvent::Background);
        EXPECT_FALSE(run.menu().pauseShowing());
        EXPECT_TRUE(run.menu().levelUpShowing());
        EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
        run.menu().closeLevelUp();
        run.h.step();
        EXPECT_FALSE(run.menu().levelUpShowing());
        EXPECT_FALSE(run.menu().pauseShowing());
        EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
    }
    {
        KeptRunRig run;  // the revive offer is answered as before
        run.h.store.setInt("RebornNum", 1);
        run.fresh();
        run.player().currentHealth = 0.f;
        run.h.step();
        ASSERT_TRUE(run.menu().reviveOfferShowing());
        run.switchAway(AppEvent::FocusLost);
        EXPECT_FALSE(run.menu().pauseShowing());
        EXPECT_TRUE(run.menu().reviveOfferShowing());
        run.menu().acceptRevive();
        run.h.step();
        EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
        EXPECT_GT(run.player().currentHealth, 0.f);
    }
    {
        KeptRunRig run;  // a falling player falls on into the settlement, which no pause covers
        run.fresh();
        run.player().currentHealth = 0.f;
        run.h.step();
        run.switchAway(AppEvent::FocusLost);
        EXPECT_FALSE(run.menu().pauseShowing());
        run.h.stepSeconds(2.5f);
        EXPECT_TRUE(run.menu().settlementShowing());
        run.switchAway(AppEvent::Background);
        EXPECT_FALSE(run.menu().pauseShowing());
        EXPECT_TRUE(run.menu().settlementShowing());
    }
}

TEST(RunKeeper, KeepsTheRunEachMinuteAndWhenTheAppMayVanish) {
    KeptRunRig run;
    run.fresh();
    run.h.stepSeconds(10.f);
    EXPECT_FALSE(run.keeps()) << "nothing is kept before the first minute or a switch";
    run.switchAway(AppEvent::FocusLost);
    ASSERT_TRUE(run.kept().run);
    EXPECT_EQ(run.kept().run->minute, 0);
    EXPECT_EQ(run.kept().run->second, run.gm().second);
    ASSERT_TRUE(run.h.press(run_menus::kContinue));
    run.h.stepSeconds(1.f);
    run.switchAway(AppEvent::Closing);  // kept as the game closes, with no menu opened for it
    EXPECT_EQ(run.kept().run->second, run.gm().second);
    EXPECT_FALSE(run.menu().pauseShowing());
    // Over the minute: kept once, as the minute turns.
    run.gm().second = 59;
    run.gm().killNumber = 40;
    run.h.stepSeconds(1.1f);
    ASSERT_EQ(run.gm().minute, 1);
    ASSERT_TRUE(run.kept().run);
    EXPECT_EQ(run.kept().run->minute, 1);
    EXPECT_EQ(run.kept().run->killNumber, 40);
    EXPECT_EQ(run.kept().run->coinsDue, 40 + 60) << "one coin per kill and per second";
    run.gm().killNumber = 41;
    run.h.stepSeconds(2.f);
    EXPECT_EQ(run.kept().run->killNumber, 40) << "within the minute the store is left alone";
    // The moment the player falls is kept, so the fall is what a continue comes back to.
    run.player().currentHealth = 0.f;
    run.h.step();
    EXPECT_LE(run.kept().run->player.currentHealth, 0.f);
    // And up again (a revive): a continue comes back standing.
    run.player().currentHealth = 50.f;
    run.h.step();
    EXPECT_FLOAT_EQ(run.kept().run->player.currentHealth, 50.f);
}

TEST(RunKeeper, AContinuedRunStandsWhereTheKeptOneStood) {
    KeptRunRig run;
    run.fresh();
    Globalmanager& gm = run.gm();
    PlayerController& p = run.player();
    gm.minute = 7;
    gm.second = 42;
    gm.killNumber = 321;
    gm.witchDeathNum = 5;
    gm.zombieBaseHealth = 99.f;
    gm.enemyGenerateSpeed = 1.44f;
    gm.isReborn = true;
    gm.useNum = 1;
    p.level = 12;
    p.maxHealth = 300.f;
    p.currentHealth = 150.f;
    p.attackPower = 55.f;
    p.currentExp = 33.f;
    onTheCurve(p);
    for (int i = 0; i < 3; ++i) UpgradeReward::SkillCard(0);  // sword to level 3
    UpgradeReward::SkillCard(4);                              // the bell learned
    UpgradeReward::SkillCard(1);                              // then the shield
    const SkillUseControl& skills = *SkillUseControl::instance;
    const float swordPower = skills.swordAttackPower, swordCooldown = skills.noSwordTime;
    const int swords = skills.swordNum;
    const std::vector<int> icons = SkillIconControl::instance->skillNums;  // the role's own first
    EXPECT_EQ(run.keeper().runSeed, 21u) << "a new run's seed is its scene's";
    run.keeper().runSeed = 987654321;  // as a launch without --seed draws it
    ASSERT_TRUE(run.keeper().Keep());
    const RunSnapshot kept = *run.kept().run;
    EXPECT_EQ(kept.seed, 987654321u);

    run.continued();  // as after a restart: a new scene over the same store
    ASSERT_TRUE(run.keeper().settled());
    EXPECT_EQ(*run.keeper().Capture(), kept) << "every kept value is back in the live run";
    EXPECT_EQ(run.gm().minute, 7);
    EXPECT_EQ(run.gm().second, 42);
    EXPECT_EQ(run.gm().minuteNum->text, "07");
    EXPECT_EQ(run.gm().secondNum->text, "42");
    EXPECT_EQ(run.player().level, 12);
    EXPECT_FLOAT_EQ(run.player().currentHealth, 150.f);
    const SkillUseControl& after = *SkillUseControl::instance;
    EXPECT_EQ(after.swordLevel, 3);
    EXPECT_EQ(after.bellLevel, 1);
    EXPECT_EQ(after.shieldLevel, 1);
    EXPECT_FLOAT_EQ(after.swordAttackPower, swordPower);
    EXPECT_FLOAT_EQ(after.noSwordTime, swordCooldown);
    EXPECT_EQ(after.swordNum, swords);
    EXPECT_EQ(SkillIconControl::instance->skillNums, icons);
    // It waits in the pause menu; the clock runs on from there once the player continues.
    EXPECT_TRUE(run.menu().pauseShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
    ASSERT_TRUE(run.h.press(run_menus::kContinue));
    run.h.stepSeconds(1.1f);
    EXPECT_EQ(run.gm().second, 43);
    EXPECT_EQ(run.keeper().runSeed, 987654321u) << "the seed the run started with, shown again";

    // A run kept before seeds were kept (layout 1, signed by the migration with seed 0)
    // continues with the continuing scene's seed.
    RunSnapshot unseeded = *run.keeper().Capture();
    unseeded.seed = 0;
    run.h.store.setString(kKeptRunKey,
                          encodeRunSnapshot(unseeded, *AntiCheatSystem::SaveKey(run.h.store)));
    run.continued();
    EXPECT_EQ(run.gm().minute, 7);
    EXPECT_EQ(run.keeper().runSeed, 21u);
}

// Where a kept run's numbers go back to is the kept text's layout: a text kept by an earlier
// build puts each number back in the field it was taken from.
TEST(RunKeeper, AKeptRunsNumbersGoBackToTheFieldsTheyCameFrom) {
    KeptRunRig run;
    run.fresh();
    RunSnapshot r = *run.keeper().Capture();
    for (std::size_t i = 0; i < r.manager.size(); ++i) r.manager[i] = float(i + 1);
    r.kindKills = {101, 102, 103, 104};
    ASSERT_TRUE(run.keeper().Restore(r));
    const Globalmanager& gm = run.gm();
    const struct {
        const char* field;
        float kept, now;
    } numbers[] = {
        {"enemyGenerateSpeed", 1, gm.enemyGenerateSpeed},
        {"timer", 6, gm.timer},
        {"brideTime1", 7, gm.brideTime1},
        {"brideGrowDefend", 12, gm.brideGrowDefend},
        {"zombieTime1", 13, gm.zombieTime1},
        {"zombieBaseHealth", 15, gm.zombieBaseHealth},
        {"witchTime1", 20, gm.witchTime1},
        {"ghostBaseExp", 32, gm.ghostBaseExp},
        {"stoneTime2", 35, gm.stoneTime2},
        {"stoneGrowDefend", 40, gm.stoneGrowDefend},
        {"brideDeathNum", 101, float(gm.brideDeathNum)},
        {"witchDeathNum", 102, float(gm.witchDeathNum)},
        {"stoneDeathNum", 104, float(gm.stoneDeathNum)},
    };
    for (const auto& n : numbers) EXPECT_EQ(n.now, n.kept) << n.field;
}

TEST(RunKeeper, AContinuedRunOwesItsLevelUpAndFallsOnIntoItsSettlement) {
    {
        KeptRunRig run;  // kept with a level-up open: the card is offered again
        run.fresh();
        run.player().currentExp = run.player().maxExp;
        run.h.step(8);
        ASSERT_TRUE(run.menu().levelUpShowing());
        const int level = run.player().level;
        ASSERT_TRUE(run.keeper().Keep());
        run.continued();
        EXPECT_EQ(run.player().level, level);
        EXPECT_TRUE(run.menu().levelUpShowing());
        EXPECT_FALSE(run.menu().pauseShowing());
    }
    {
        KeptRunRig run;  // kept with the twenty-minute prompt open: it is asked again, alone
        run.fresh();
        run.gm().minute = 20;
        run.h.step(2);
        ASSERT_TRUE(run.menu().loopPromptShowing());
        ASSERT_TRUE(run.keeper().Keep());
        run.continued();
        EXPECT_TRUE(run.menu().loopPromptShowing());
        EXPECT_FALSE(run.menu().pauseShowing());
        run.menu().answerLoopPrompt(true);
        run.h.step();
        EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
        EXPECT_TRUE(run.gm().isLoop);
    }
    {
        KeptRunRig run;  // kept as the player fell: the settlement pays that run once
        run.fresh();
        run.gm().minute = 3;
        run.gm().second = 7;
        run.gm().killNumber = 50;
        run.player().currentHealth = 0.f;
        run.h.step();
        ASSERT_TRUE(run.kept().run);
        run.h.store.setInt("CopperCoin", 1000);
        run.continued();
        EXPECT_FALSE(run.menu().pauseShowing());
        run.h.stepSeconds(2.5f);
        ASSERT_TRUE(run.menu().settlementShowing());
        EXPECT_GE(run.menu().settlementCoins(), 237) << "50 kills and 3:07, and the fall's time";
        EXPECT_EQ(run.h.store.getInt("CopperCoin"), 1000 + run.menu().settlementCoins());
        EXPECT_FALSE(run.keeps());
        const int paid = run.h.store.getInt("CopperCoin");
        run.continued();  // nothing is left to continue, nor to pay again
        EXPECT_EQ(run.gm().minute, 0);
        run.player().currentHealth = 0.f;
        run.h.stepSeconds(2.5f);
        EXPECT_EQ(run.h.store.getInt("CopperCoin"), paid + run.menu().settlementCoins());
        EXPECT_LT(run.menu().settlementCoins(), 237);
    }
}

TEST(RunKeeper, AKeptRunThatCannotBeUsedStartsANewRunAndSaysSo) {
    struct Case {
        const char* what;
        void (*spoil)(MemoryPrefStore&);
        const char* line;
    };
    const Case cases[] = {
        {"damaged",
         [](MemoryPrefStore& s) {
             std::string t = s.getString(kKeptRunKey);
             t.back() = t.back() == '0' ? '1' : '0';
             s.setString(kKeptRunKey, t);
         },
         kKeptRunDamagedLine},
        {"cut short",
         [](MemoryPrefStore& s) {
             s.setString(kKeptRunKey, s.getString(kKeptRunKey).substr(0, 40));
         },
         kKeptRunDamagedLine},
        {"another stage since", [](MemoryPrefStore& s) { s.setInt("GameLevel", 3); },
         kKeptRunOtherChoicesLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptRunRig run;
        run.fresh();
        run.gm().minute = 9;
        ASSERT_TRUE(run.keeper().Keep());
        c.spoil(run.h.store);
        run.continued();
        EXPECT_EQ(run.gm().minute, 0) << "nothing of it is loaded";
        EXPECT_FALSE(run.menu().pauseShowing());
        EXPECT_FALSE(run.keeps());
        EXPECT_EQ(run.h.saveNotes.lines(), std::vector<std::string>{c.line});
    }
}

TEST(RunKeeper, EndingTheRunForgetsIt) {
    struct Case {
        const char* what;
        void (*end)(KeptRunRig&);
    };
    const Case cases[] = {
        {"back to the menu", [](KeptRunRig& r) { ASSERT_TRUE(r.h.press(run_menus::kPauseBack)); }},
        {"restart", [](KeptRunRig& r) { ASSERT_TRUE(r.h.press(run_menus::kPauseRestart)); }},
        {"the settlement",
         [](KeptRunRig& r) {
             r.menu().ContinueGame();
             r.player().currentHealth = 0.f;
             r.h.stepSeconds(2.5f);
             ASSERT_TRUE(r.menu().settlementShowing());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptRunRig run;
        run.fresh();
        run.switchAway(AppEvent::FocusLost);
        ASSERT_TRUE(run.keeps());
        c.end(run);
        run.h.step();
        EXPECT_FALSE(run.keeps());
    }
}

TEST(RunKeeper, KeepsTheRolesOwnStatsWithoutWhatItsSkillLendsAndItsSummons) {
    {
        KeptRunRig run;  // role 2 mid-skill: the reach it lends is not kept
        run.h.store.setInt("Role", 1);
        run.h.store.setInt("Role2", 1);
        run.fresh();
        auto* role = dynamic_cast<Player_role02*>(&run.player());
        ASSERT_NE(role, nullptr);
        const float reach = role->attackRange;
        role->skillBtn = true;
        run.h.step(2);
        ASSERT_TRUE(role->skilling);
        ASSERT_GT(role->attackRange, reach);
        EXPECT_FLOAT_EQ(run.keeper().Capture()->player.attackRange, reach);
    }
    {
        KeptRunRig run;  // role 3 at level 20: its first ghost and those of levels 10 and 20
        run.h.store.setInt("Role", 2);
        run.h.store.setInt("Role3", 1);
        run.fresh();
        run.player().level = 20;
        onTheCurve(run.player());
        ASSERT_TRUE(run.keeper().Keep());
        run.continued();
        int ghosts = 0;
        for (GameObject* o : run.h.scene().roots())
            if (o->getComponent<SmallGhost>()) ++ghosts;
        EXPECT_EQ(ghosts, 3);
    }
}

}  // namespace
}  // namespace lf
