// Stage levels, game modes and enemy growth: the stage table written to the store at the
// run's creation (stored values out of range included), the modes with their label and
// music, the per-minute and five-minute growth, spawn-start counters, the bride's growth,
// and the end-of-run totals with the stage unlock.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/enemy_kinds.hpp"
#include "platform/ui/label.hpp"
#include "run_core_fixture.hpp"
#include "services/saved_data.hpp"

namespace lf {
namespace {

using test::RunCore;

// The rows are cumulative: each level keeps what the one before it set and changes a single
// column, so level 6 is level 5 plus speed .2. A change to one level's modifier therefore has to
// be carried down through the rows below it.
TEST(StageLevel, EachLevelWritesItsModifiersAndFlags) {
    struct Row {
        int level;
        float health, attack, defend, speed, generate;
        bool fristHarm, expReduction;
        int useNum;
    } rows[] = {
        {0, 0.f, 0.f, 0.f, 0.f, 0.f, false, false, run_values::kUseNum},
        {1, .4f, 0.f, 0.f, 0.f, 0.f, false, false, run_values::kUseNum},
        {2, .4f, .2f, 0.f, 0.f, 0.f, false, false, run_values::kUseNum},
        {3, .4f, .2f, 0.f, 0.f, .3f, false, false, run_values::kUseNum},
        {4, .8f, .2f, 0.f, 0.f, .3f, false, false, run_values::kUseNum},
        {5, .8f, .4f, 0.f, 0.f, .3f, false, false, run_values::kUseNum},
        {6, .8f, .4f, 0.f, .2f, .3f, false, false, run_values::kUseNum},
        {7, .8f, .4f, 5.f, .2f, .3f, false, false, run_values::kUseNum},
        {8, .8f, .4f, 5.f, .2f, .3f, true, false, run_values::kUseNum},
        {9, .8f, .4f, 5.f, .2f, .3f, true, false, 1},
        {10, .8f, .4f, 5.f, .2f, .3f, true, true, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        RunCore run;
        // The level has to be in the store before start(), because the modifiers are derived from
        // it while the run is being created.
        run.h.store.setInt("GameLevel", r.level);
        // The scene's useNum is set before the manager starts; levels 9 and 10 override it.
        run.start();
        // The fallback of -1 tells a key that was never written from one written as 0. Without it,
        // the level 0 row would pass even if start() stored nothing.
        EXPECT_FLOAT_EQ(run.h.store.getFloat("D_EnemyHealth", -1.f), r.health);
        EXPECT_FLOAT_EQ(run.h.store.getFloat("D_EnemyAttack", -1.f), r.attack);
        EXPECT_FLOAT_EQ(run.h.store.getFloat("D_EnemyDefend", -1.f), r.defend);
        EXPECT_FLOAT_EQ(run.h.store.getFloat("D_EnemySpeed", -1.f), r.speed);
        EXPECT_FLOAT_EQ(run.h.store.getFloat("D_EnemyGenerateSpeed", -1.f), r.generate);
        // What the enemies read back: a row outside the key table's ranges would read as 0.
        SavedData saved(&run.h.store, nullptr);
        EXPECT_FLOAT_EQ(saved.getFloat("D_EnemyHealth"), r.health);
        EXPECT_FLOAT_EQ(saved.getFloat("D_EnemyAttack"), r.attack);
        EXPECT_FLOAT_EQ(saved.getFloat("D_EnemyDefend"), r.defend);
        EXPECT_FLOAT_EQ(saved.getFloat("D_EnemySpeed"), r.speed);
        EXPECT_EQ(run.gm->fristHarm, r.fristHarm);
        EXPECT_EQ(run.gm->expReduction, r.expReduction);
        EXPECT_EQ(run.gm->useNum, r.useNum);
    }
}

TEST(StageLevel, AStoredLevelOutsideTheTableWritesNothing) {
    for (int level : {99, 11, -1}) {
        SCOPED_TRACE(level);
        RunCore run;
        run.h.store.setInt("GameLevel", level);
        // 0.8 is also what levels 4 to 10 write, so this stands for a real leftover. It must
        // survive start(): a level outside 0 to 10 neither resets the old modifiers nor falls back
        // to level 0, which would have stored 0 here.
        run.h.store.setFloat("D_EnemyHealth", 0.8f);  // left by the previous run
        run.start();
        EXPECT_FLOAT_EQ(run.h.store.getFloat("D_EnemyHealth", -1.f), 0.8f);
        EXPECT_FALSE(run.h.store.hasKey("D_EnemyAttack"));
        EXPECT_FALSE(run.gm->fristHarm);
        EXPECT_FALSE(run.gm->expReduction);
        EXPECT_EQ(run.gm->useNum, run_values::kUseNum);
    }
    // A missing level differs from an invalid one: it takes the row of level 0, so a 0 is really
    // written and the -1 fallback does not show.
    RunCore fresh;  // no key at all reads as level 0
    fresh.start();
    EXPECT_FLOAT_EQ(fresh.h.store.getFloat("D_EnemyHealth", -1.f), 0.f);
}

TEST(GameMode, EachModeSetsTheClockOrTheSkyTheLabelAndTheMusic) {
    struct Case {
        std::optional<int> mode;
        int gameSpeed, sceneTimeSetting;
        const char* label;
        const char* music;
    } cases[] = {
        {std::nullopt, 0, 0, "标准3阶", "DayMusic"},
        {0, 0, 0, "标准3阶", "DayMusic"},
        {1, 1, 0, "快速3阶", "DayMusic"},
        {2, 0, 2, "永夜3阶", "NightMusic"},
        {3, 0, 0, "场景文字", "DayMusic"},
        {7, 0, 0, "场景文字", "DayMusic"},
    };
    for (const Case& c : cases) {
        // -100 marks the case with no stored mode in the trace, so a failure there is not mistaken
        // for mode 0.
        SCOPED_TRACE(c.mode.value_or(-100));
        RunCore run;
        run.h.store.setInt("GameLevel", 3);
        if (c.mode) run.h.store.setInt("GameMode", *c.mode);
        // The callback gives the label a text of its own before the mode is applied. Modes 0 to 2
        // replace it with their word and the level, here 3, while modes 3 and 7 must leave it as
        // it was.
        run.start({}, [&run](Scene&) { run.gm->gameModeText->text = "场景文字"; });
        EXPECT_EQ(run.gm->gameSpeed, c.gameSpeed);
        EXPECT_EQ(run.gm->sceneTimeSetting, c.sceneTimeSetting);
        EXPECT_EQ(run.h.label(run_hud::kGameMode), c.label);
        EXPECT_EQ(run.h.audio.playing(), std::vector<std::string>{c.music});
        // A missing mode counts as 0 here, so the message is expected for both of those cases and
        // must be absent for 1, 2, 3 and 7.
        EXPECT_EQ(run.h.log.contains("无事发生"), c.mode.value_or(0) == 0);
    }
}

TEST(EnemyGrowth, KindsGrowEveryMinuteAndEveryFiveMinutes) {
    RunCore run;
    run.start();
    Globalmanager& gm = *run.gm;
    // Every kind its own numbers, so no kind's growth passes for another's.
    struct Start {
        float health, attack, speed, exp, growHealth, growAttack, growSpeed, growExp, growDefend;
    };
    std::vector<Start> start;
    // The counter runs on across kinds, eight numbers to each. The first kind gets base health 1
    // and health growth 5, so five minutes should bring it to 1 + 5 x 5 = 26; its speed, 3 with
    // growth 7, should be 10 after one five-minute step.
    float n = 1.f;
    for (const EnemyKindFields& k : kEnemyKinds) {
        for (EnemyKindFields::Field f : {k.baseHealth, k.baseAttack, k.baseSpeed, k.baseExp,
                                         k.growHealth, k.growAttack, k.growSpeed, k.growExp})
            gm.*f = n++;
        // These are stored in table order but looked up by the kind's enum value, so the two
        // orders must agree. growDefend is not numbered above, so its own starting value is
        // recorded and later compared as a difference.
        start.push_back({gm.*k.baseHealth, gm.*k.baseAttack, gm.*k.baseSpeed, gm.*k.baseExp,
                         gm.*k.growHealth, gm.*k.growAttack, gm.*k.growSpeed, gm.*k.growExp,
                         gm.*k.growDefend});
    }
    // Starting from 1 makes the steps readable: 1.2 after five minutes and 1.44 after ten, which
    // shows that the rate is multiplied by 1.2 each time; adding 0.2 would give 1.4.
    gm.enemyGenerateSpeed = 1.f;
    // The stats after `minutes` of growth by the minute and `steps` five-minute steps.
    auto expectGrown = [&](float minutes, float steps) {
        for (const EnemyKindFields& k : kEnemyKinds) {
            SCOPED_TRACE(k.name);
            const Start& s = start[std::size_t(k.kind)];
            // The bride grows by deaths, not by time.
            const bool byClock = k.kind != EnemyKind::Bride;
            const float m = byClock ? minutes : 0.f, five = byClock ? steps : 0.f;
            EXPECT_FLOAT_EQ(gm.*k.baseHealth, s.health + m * s.growHealth);
            EXPECT_FLOAT_EQ(gm.*k.baseAttack, s.attack + m * s.growAttack);
            EXPECT_FLOAT_EQ(gm.*k.baseExp, s.exp + m * s.growExp);
            EXPECT_FLOAT_EQ(gm.*k.baseSpeed, s.speed + five * s.growSpeed);
        }
    };
    // The armour every new enemy of a kind gains over its start.
    auto defendGained = [&](EnemyKind kind) {
        return gm.*enemyKind(kind).growDefend - start[std::size_t(kind)].growDefend;
    };
    run.minutes(1);
    expectGrown(1.f, 0.f);  // speed grows only every five minutes
    // The fixture's clock carries on from the call before, so this reaches minute five, not four,
    // and the first five-minute step falls due.
    run.minutes(4);
    expectGrown(5.f, 1.f);
    EXPECT_FLOAT_EQ(defendGained(EnemyKind::Zombie), 3.f);
    EXPECT_FLOAT_EQ(defendGained(EnemyKind::Witch), 4.f);
    EXPECT_FLOAT_EQ(defendGained(EnemyKind::Ghost), 2.f);
    EXPECT_FLOAT_EQ(defendGained(EnemyKind::Stone), 7.f);
    // The bride is exempt from the timed growth of her other stats, but her armour growth does
    // rise with the five-minute step.
    EXPECT_FLOAT_EQ(defendGained(EnemyKind::Bride), 5.f);
    EXPECT_FLOAT_EQ(gm.enemyGenerateSpeed, 1.2f);
    // The timer is back at zero once the step has been taken, so the next one needs a full five
    // minutes again.
    EXPECT_FLOAT_EQ(gm.enemyTime, 0.f);
    run.minutes(5);
    expectGrown(10.f, 2.f);
    EXPECT_FLOAT_EQ(gm.enemyGenerateSpeed, 1.2f * 1.2f);
    EXPECT_FLOAT_EQ(defendGained(EnemyKind::Stone), 14.f);
}

TEST(EnemyGrowth, TheFastModeGrowsInHalfTheTime) {
    RunCore run;
    run.h.store.setInt("GameMode", 1);
    run.start();
    run.gm->zombieGrowHealth = 5.f;
    // In this mode the game clock runs at twice the pace, so 150 seconds make five game minutes.
    // Growth follows that clock: five minute steps of 5 take the base health from 0 to 25, and one
    // five-minute step has raised the spawn rate.
    run.seconds(150);  // two and a half minutes of scaled time
    EXPECT_EQ(run.gm->minute, 5);
    EXPECT_FLOAT_EQ(run.gm->zombieBaseHealth, 25.f);
    EXPECT_FLOAT_EQ(run.gm->enemyGenerateSpeed, 1.2f);
}

TEST(EnemyGrowth, SpawnStartCountersStopAtTheirNodes) {
    RunCore run;
    run.start();
    Globalmanager& gm = *run.gm;
    gm.zombieGeneratingNode = 0.f;
    gm.witchGeneratingNode = 3.f;
    gm.ghostGeneratingNode = 5.f;
    gm.brideGeneratingNode = 2.f;
    gm.stoneGeneratingNode = 10.f;
    // After four seconds each counter should hold the smaller of 4 and its node: witch and bride
    // stop at 3 and 2, ghost and stone are still counting at 4, and the zombie's node of 0 keeps
    // its counter from moving at all.
    run.seconds(4);
    EXPECT_FLOAT_EQ(gm.zombieTime2, 0.f);
    EXPECT_FLOAT_EQ(gm.witchTime2, 3.f);
    EXPECT_FLOAT_EQ(gm.ghostTime2, 4.f);
    EXPECT_FLOAT_EQ(gm.brideTime1, 2.f);
    EXPECT_FLOAT_EQ(gm.stoneTime2, 4.f);
}

TEST(EnemyGrowth, EachBrideDeathMakesTheNextStronger) {
    RunCore run;
    run.start();
    Globalmanager& gm = *run.gm;
    gm.brideBaseHealth = 1000.f, gm.brideGrowHealth = 500.f;
    gm.brideBaseAttack = 50.f, gm.brideGrowAttack = 25.f;
    gm.brideBaseSpeed = 1.f, gm.brideGrowSpeed = 0.1f;
    gm.brideBaseExp = 1000.f, gm.brideGrowExp = 500.f;
    // Each call adds the same fixed amounts, so growth is linear: health goes 1000, 1500, 2000.
    // The call also counts the death itself, which is why brideDeathNum is 2 although no bride was
    // spawned or killed here.
    gm.BrideGrowth();
    gm.BrideGrowth();
    EXPECT_FLOAT_EQ(gm.brideBaseHealth, 2000.f);
    EXPECT_FLOAT_EQ(gm.brideBaseAttack, 100.f);
    EXPECT_FLOAT_EQ(gm.brideBaseSpeed, 1.2f);
    EXPECT_FLOAT_EQ(gm.brideBaseExp, 2000.f);
    EXPECT_EQ(gm.brideDeathNum, 2);
}

TEST(RunTotals, KillsAddUpAndTwentyMinutesOnTheTopLevelUnlockTheNext) {
    struct Case {
        int level, levelMax, minute, second;
        std::optional<int> storedKills;
        int expectedMax, expectedEnd, expectedKills;
    } cases[] = {
        {3, 3, 20, 0, 100, 4, 0, 137},
        {3, 3, 19, 59, std::nullopt, 3, 0, 37},  // 19:59 is not enough
        {2, 3, 25, 0, 5, 3, 0, 42},              // a lower level than the highest unlocks nothing
        {10, 10, 20, 0, std::nullopt, 10, 1, 37},
        {0, 0, 31, 0, std::nullopt, 1, 0, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 100 + c.minute);
        RunCore run;
        run.h.store.setInt("GameLevel", c.level);
        run.h.store.setInt("GameLevelMax", c.levelMax);
        if (c.storedKills) run.h.store.setInt("KillNumber", *c.storedKills);
        run.start();
        // The clock and kills are set by hand after start(), which spares the test from playing
        // twenty minutes; GameData() then works from these fields.
        run.gm->minute = c.minute;
        run.gm->second = c.second;
        run.gm->killNumber = 37;
        run.gm->GameData();
        // The unlock needs both the top level and minute 20: level 3 of 3 at 20:00 gives 4, while
        // level 2 of 3 at 25:00 stays at 3. Level 10 is the end of the table, so its maximum stays
        // at 10 and GameLevelEnd becomes 1 instead.
        EXPECT_EQ(run.h.store.getInt("GameLevelMax", 0), c.expectedMax);
        EXPECT_EQ(run.h.store.getInt("GameLevelEnd", 0), c.expectedEnd);
        // The run's 37 kills are added to the stored total, 100 + 37 = 137, and a missing total
        // counts as 0. This happens whether or not a level was unlocked.
        EXPECT_EQ(run.h.store.getInt("KillNumber", 0), c.expectedKills);
    }
}

}  // namespace
}  // namespace lf
