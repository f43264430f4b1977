// What the hub's difficulty choice does in a run: each fixed difficulty's promised modifiers on
// top of the stage level's, the copper it pays, a custom preset shaping the whole run and paying
// nothing, a locked choice playing as easy, and a run's end unlocking the next difficulty.
#include "progression/run_difficulty.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/run_menus.hpp"
#include "content/values/difficulty_values.hpp"
#include "core/death_menu_control.hpp"
#include "core/enemy_kinds.hpp"
#include "core/run_core_fixture.hpp"
#include "enemies/enemy.hpp"
#include "hub_stage_and_reward_world.hpp"
#include "platform/ui/label.hpp"
#include "progression/custom_date.hpp"

namespace lf {
namespace {

using test::RunCore;

// The using line makes WriteStartStats callable from the tests, which can then feed in round base
// values in place of those of a real enemy.
struct ProbeEnemy : Enemy {
    using Enemy::WriteStartStats;
};

// An enemy given start stats from base values 100 health, 10 attack, speed 1, armour 2.
Enemy& probe(RunCore& run) {
    // The scene holds the enemy, so the reference is good only while this run's scene lives. Call
    // it after start(), as the tests do, so that the run's difficulty is already chosen when the
    // stats are written.
    auto& e = run.h.scene().createObject("probe").addComponent<ProbeEnemy>();
    e.WriteStartStats(100.f, 10.f, 1.f, 5.f, 2.f);
    return e;
}

// The flag number is one above the stored choice: Difficulty 1 to 4 need Difficulty2 to
// Difficulty5. Choice 0 has no flag here.
void unlockAll(PrefStore& s) {
    for (const char* k : {"Difficulty2", "Difficulty3", "Difficulty4", "Difficulty5"})
        s.setInt(k, 1);
}

// A default run gives the spawn speed that the tests scale, so they do not repeat the scene's own
// number. The run ends with the function, before the caller makes its own.
float easySpawnSpeed() {
    RunCore run;
    run.start();
    return run.gm->enemyGenerateSpeed;
}

// Bonuses of stage and difficulty are added together and then applied once. Difficulty 1 adds 30%
// health to the stage's 80%, so 100 becomes 210, where multiplying in turn would give 234. Armour
// is a plain sum: 2 + 5 + 10 = 17 at difficulty 3.
TEST(RunDifficulty, EachDifficultyDoesWhatItsTextSaysOnTopOfTheStage) {
    const float easySpawn = easySpawnSpeed();
    struct Case {
        int difficulty;
        // The first four are the final stats of the probe, spawn and copper are factors on the
        // easy values, and night is the whole bonus, the 0.1 of easy included.
        float health, attack, armour, speed, spawn, night, copper;
    } cases[] = {
        // Stage 7 alone: +80% health, +40% attack, +5 armour, +20% speed.
        {0, 180, 14, 7, 1.2f, 1.f, 0.1f, 1.f},
        {1, 210, 17, 10, 1.3f, 1.3f, 0.2f, 1.3f},
        {2, 230, 18, 12, 1.35f, 1.5f, 0.3f, 1.5f},
        {3, 280, 19, 17, 1.5f, 2.f, 0.4f, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        RunCore run;
        unlockAll(run.h.store);
        run.h.store.setInt("GameLevel", 7);
        run.h.store.setInt("GameMode", 2);  // eternal night: the night bonus holds at once
        run.h.store.setInt("Difficulty", c.difficulty);
        run.start();
        Enemy& e = probe(run);
        EXPECT_NEAR(e.health, c.health, 1e-3f);
        EXPECT_NEAR(e.attackPower, c.attack, 1e-4f);
        EXPECT_NEAR(e.defend, c.armour, 1e-4f);
        EXPECT_NEAR(e.speed, c.speed, 1e-5f);
        // The stage leaves the spawn speed alone: easy at stage 7 still has a factor of 1 against
        // a run without a stage set.
        EXPECT_NEAR(run.gm->enemyGenerateSpeed, easySpawn * c.spawn, 1e-5f);
        run.frames(2);
        EXPECT_NEAR(run.gm->enemy_NgihtAttack, c.night, 1e-6f);
        auto coins = DeathMenuControl::CoinsFor(2, 100, 0, 0, difficultyCopperFactor(*run.gm));
        // The base pay is 150 copper and the fraction is dropped: a factor of 1.5 pays 225 and 2
        // pays 300. The factor is widened from float, and 1.3f lies slightly under 1.3, so that
        // row expects 194.
        EXPECT_EQ(coins.coin, int(std::trunc(150.0 * double(c.copper) + 1e-6)));
    }
}

// The missing unlock changes the number the run plays with, not just one bonus, and with no stage
// set the probe keeps its plain 100 health.
TEST(RunDifficulty, ALockedChoicePlaysAsEasy) {
    RunCore run;
    run.h.store.setInt("Difficulty", 3);  // purgatory stored, never unlocked
    run.h.store.setInt("Difficulty4", 0);
    run.start();
    EXPECT_EQ(run.gm->difficultyNum, 0);
    EXPECT_NEAR(probe(run).health, 100.f, 1e-4f);
}

TEST(RunDifficulty, ACustomPresetShapesTheRunAndPaysNoCopper) {
    const float easySpawn = easySpawnSpeed();  // one scene at a time: measure before this run
    RunCore run;
    unlockAll(run.h.store);
    run.h.store.setInt("Difficulty", 4);
    run.h.store.setInt("GameMode", 0);
    CustomDate d = CustomDate::resetValues();
    auto set = [&d](const char* name, float v) {
        d.values[std::size_t(customFieldIndex(name))] = v;
    };
    set("sceneTime", 2);
    set("gameSpeed", 1);
    set("goodsGeneratingTime", 15);
    set("enemyHealth", 1.5f);
    set("enemyDefend", 4);
    set("enemyGenerateSpeed", 1);
    set("enemyNightAttack", 0.5f);
    set("witchBaseAttack", 33);
    set("witchGrowSpeed", 0.4f);
    set("witchNum", 27);
    set("witchGeneratingNode", 12);
    set("brideNum", 3);
    set("brideGrowExp", 9);
    d.writeWorking(run.h.store);
    run.h.store.setInt("CopperCoin", 10);
    run.start();
    Globalmanager& gm = *run.gm;
    EXPECT_EQ(gm.sceneTimeSetting, 2);
    EXPECT_EQ(gm.gameModeText->text, "自定义0阶");
    EXPECT_EQ(gm.gameSpeed, 1);
    EXPECT_FLOAT_EQ(gm.goodsGeneratingTime, 15.f);
    EXPECT_FLOAT_EQ(gm.witchBaseAttack, 33.f);
    EXPECT_FLOAT_EQ(gm.witchGrowSpeed, 0.4f);
    EXPECT_FLOAT_EQ(gm.witchNumMax, 27.f);
    EXPECT_FLOAT_EQ(gm.witchGeneratingNode, 12.f);
    EXPECT_FLOAT_EQ(gm.zombieBaseHealth, 30.f);  // the preset's own values, not the scene's
    EXPECT_FLOAT_EQ(gm.brideNum, 3.f);
    EXPECT_FLOAT_EQ(gm.brideGrowExp, 9.f);
    EXPECT_NEAR(gm.enemyGenerateSpeed, easySpawn * 2.f, 1e-5f);
    Enemy& e = probe(run);
    EXPECT_NEAR(e.health, 250.f, 1e-3f);
    EXPECT_NEAR(e.defend, 6.f, 1e-4f);
    run.frames(2);
    EXPECT_NEAR(gm.enemy_NgihtAttack, 0.6f, 1e-6f);

    gm.killNumber = 500;
    gm.minute = 12;
    run.menu->GameOver();
    run.h.step(1, 0.f);
    EXPECT_EQ(run.h.store.getInt("CopperCoin"), 10);
    EXPECT_EQ(run.h.label(run_menus::kCoins), "0");
}

// The player's way: unlock and pick custom in the hub, type values, save the preset, pick
// another slot and back, then start a run with the same saved data.
TEST(RunDifficulty, APresetEditedInTheHubShapesTheNextRun) {
    // Declared outside the block, because the entries must outlive the hub and its store.
    std::vector<PrefEntry> saved;
    {  // the hub goes before the run starts: one scene at a time
        test::HubPanels hub;
        hub.h.store.setInt("Difficulty5", 1);  // custom unlocked
        hub.build("difficulty");
        const std::string level = "difficulty/面板/level/背景板/";
        const std::string editor = "difficulty/custom/面板/";
        ASSERT_TRUE(hub.press(level + "选择难度/自定义难度"));
        ASSERT_TRUE(hub.press(level + "开始自定义"));
        ASSERT_TRUE(hub.type(editor + "怪物属性/ghostList/ghostBaseSpeed", "2.5"));
        ASSERT_TRUE(hub.press(editor + "怪物属性/ghostList/确定"));
        // This helper takes the path from the canvas down, while press and type of the hub are
        // given it without HubCanvas.
        ASSERT_TRUE(
            ui::setToggle(hub.h.scene(), "HubCanvas/" + editor + "gameSpeedList/双倍速度", true));
        hub.press(editor + "保存");
        hub.press("difficulty/custom/naming/面板/ReName");
        // Going to slot 2 and back makes the editor load slot 0 again, so the values must survive
        // in the saved preset and not just on the screen. Each choice gets its own step, so the
        // panel has a frame with slot 2 before it returns.
        ui::selectOption(hub.h.scene(), "HubCanvas/" + editor + "gameModeList", 2);
        hub.h.step();
        ui::selectOption(hub.h.scene(), "HubCanvas/" + editor + "gameModeList", 0);
        hub.h.step();
        saved = hub.h.store.entries();
    }

    RunCore run;
    for (const PrefEntry& e : saved) {
        // An entry holds one type at a time, so at most one of the three branches writes it, and
        // the key keeps the type the hub gave it.
        if (auto* i = std::get_if<std::int32_t>(&e.value)) run.h.store.setInt(e.key, *i);
        if (auto* f = std::get_if<float>(&e.value)) run.h.store.setFloat(e.key, *f);
        if (auto* t = std::get_if<std::string>(&e.value)) run.h.store.setString(e.key, *t);
    }
    run.start();
    EXPECT_EQ(run.gm->difficultyNum, 4);
    EXPECT_FLOAT_EQ(run.gm->ghostBaseSpeed, 2.5f);
    EXPECT_EQ(run.gm->gameSpeed, 1);
    EXPECT_EQ(run.h.store.getInt("GameMode"), 0);
}

// Each bad value is replaced on its own, and the run still starts as custom. They cover
// not-a-number, negative, far too large and out of the list of choices.
TEST(RunDifficulty, ACustomRunTakesResetValuesForStoredValuesTheEditorRefuses) {
    RunCore run;
    unlockAll(run.h.store);
    run.h.store.setInt("Difficulty", 4);
    // NaN compares false with everything, so a check that only asks for "below the minimum or
    // above the maximum" would let it pass.
    run.h.store.setFloat("Z_ZombieBaseHealth", std::nanf(""));
    run.h.store.setFloat("Z_WitchBaseAttack", -5.f);
    run.h.store.setFloat("Z_EnemyHealth", 1e30f);
    run.h.store.setInt("Z_SceneTime", 9);
    run.h.store.setInt("Z_StoneNum", -3);
    run.start();
    EXPECT_FLOAT_EQ(run.gm->zombieBaseHealth, 30.f);
    EXPECT_FLOAT_EQ(run.gm->witchBaseAttack, 20.f);
    // The reset value is 0 because this is a bonus added to the enemy's health, so 0 leaves it
    // unchanged.
    EXPECT_FLOAT_EQ(run.gm->difficulty.health, 0.f);
    EXPECT_EQ(run.gm->sceneTimeSetting, 0);
    EXPECT_FLOAT_EQ(run.gm->stoneNumMax, 10.f);
}

// Each kind's ten values in a preset land in that kind's own fields, none in another's.
TEST(RunDifficulty, ACustomPresetsKindValuesLandInTheirOwnKindsFields) {
    RunCore run;
    unlockAll(run.h.store);
    run.h.store.setInt("Difficulty", 4);
    using Column = EnemyKindFields::Field EnemyKindFields::*;
    const struct {
        const char* suffix;
        Column column;
    } columns[] = {
        {"BaseHealth", &EnemyKindFields::baseHealth},
        {"BaseAttack", &EnemyKindFields::baseAttack},
        {"BaseSpeed", &EnemyKindFields::baseSpeed},
        {"BaseExp", &EnemyKindFields::baseExp},
        {"GrowHealth", &EnemyKindFields::growHealth},
        {"GrowAttack", &EnemyKindFields::growAttack},
        {"GrowSpeed", &EnemyKindFields::growSpeed},
        {"GrowExp", &EnemyKindFields::growExp},
        {"Num", &EnemyKindFields::numMax},
        {"GeneratingNode", &EnemyKindFields::generatingNode},
    };
    // A number of its own for every value; the counts within what every kind's cap allows.
    auto numberOf = [](std::size_t kind, std::size_t column) {
        return column == 8 ? float(kind + 1) : float(100 + 10 * kind + column);
    };
    CustomDate d = CustomDate::resetValues();
    for (std::size_t k = 0; k < kEnemyKinds.size(); ++k)
        for (std::size_t c = 0; c < std::size(columns); ++c) {
            const int at = customFieldIndex(std::string(kEnemyKinds[k].name) + columns[c].suffix);
            ASSERT_GE(at, 0);
            d.values[std::size_t(at)] = numberOf(k, c);
        }
    d.writeWorking(run.h.store);
    run.start();
    for (std::size_t k = 0; k < kEnemyKinds.size(); ++k)
        for (std::size_t c = 0; c < std::size(columns); ++c)
            EXPECT_EQ(run.gm->*(kEnemyKinds[k].*columns[c].column), numberOf(k, c))
                << kEnemyKinds[k].name << columns[c].suffix;
}

// A preset stored before the editor's counts were held to what a run can bear keeps its
// numbers, and the run plays them at the most it holds; below that they are played as they are.
TEST(RunDifficulty, ACustomRunHoldsEachKindToTheMostItCanBear) {
    RunCore run;
    unlockAll(run.h.store);
    run.h.store.setInt("Difficulty", 4);
    run.h.store.setInt("Z_ZombieNum", 1000);
    run.h.store.setInt("Z_WitchNum", 1000);
    run.h.store.setInt("Z_GhostNum", 12);
    run.h.store.setInt("Z_StoneNum", 31);
    run.h.store.setInt("Z_BrideNum", 1000);
    run.start();
    EXPECT_FLOAT_EQ(run.gm->zombieNumMax, difficulty_values::kRunMaxCount[0]);
    EXPECT_FLOAT_EQ(run.gm->witchNumMax, difficulty_values::kRunMaxCount[1]);
    EXPECT_FLOAT_EQ(run.gm->ghostNumMax, 12.f);
    EXPECT_FLOAT_EQ(run.gm->stoneNumMax, difficulty_values::kRunMaxCount[3]);
    EXPECT_FLOAT_EQ(run.gm->brideNum, difficulty_values::kRunMaxBridesPerWave);
    EXPECT_EQ(CustomDate::fromWorking(run.h.store).value("zombieNum"), 1000.f)
        << "the stored preset keeps its number";
}

TEST(RunDifficulty, TwentyMinutesOnADifficultyUnlockTheNext) {
    struct Case {
        int difficulty, minute, kills;
        const char* unlocked;  // null: nothing new
    } cases[] = {
        {0, 20, 0, "Difficulty2"},     {1, 25, 0, "Difficulty3"}, {2, 20, 0, "Difficulty4"},
        {3, 20, 0, "Difficulty5"},     {1, 19, 0, nullptr},  // 19 minutes are not enough
        {0, 3, 100000, "Difficulty5"},                       // custom also at 100000 kills in total
        {0, 3, 99999, nullptr},
    };
    for (const Case& c : cases) {
        // Puts both numbers in one trace: 1025 is difficulty 1 at minute 25.
        SCOPED_TRACE(c.difficulty * 1000 + c.minute);
        RunCore run;
        // Opens each difficulty up to the chosen one; a locked choice would be played as easy and
        // the row would test the wrong difficulty.
        for (int d = 1; d <= c.difficulty; ++d)
            run.h.store.setInt("Difficulty" + std::to_string(d + 1), 1);
        run.h.store.setInt("Difficulty", c.difficulty);
        // The total is split between the saved kills and the 37 of this run: 99963 + 37 reaches
        // 100000, and 99962 + 37 stops at 99999. Neither part is enough alone.
        run.h.store.setInt("KillNumber", c.kills - 37 > 0 ? c.kills - 37 : 0);
        run.start();
        run.gm->minute = c.minute;
        run.gm->killNumber = c.kills ? 37 : 0;
        run.gm->GameData();
        // All flags above the chosen difficulty are checked, so a run that opens more than the
        // next one fails. The kill total opens Difficulty5 and leaves 2 to 4 locked.
        for (int d = c.difficulty + 1; d <= 4; ++d) {
            std::string flag = "Difficulty" + std::to_string(d + 1);
            // The null test must come first, since comparing a std::string with a null pointer is
            // undefined.
            bool expected = c.unlocked && flag == c.unlocked;
            EXPECT_EQ(run.h.store.getInt(flag), expected ? 1 : 0) << flag;
        }
    }
}

}  // namespace
}  // namespace lf
