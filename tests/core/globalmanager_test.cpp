// The run manager's own steps: the clock with its displays and compass, the bars and
// numbers, regeneration, auto-attack, the enemy count, pickup points, the diagnostic switch,
// the twenty-minute prompt, and running with parts of the scene missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "run_core_fixture.hpp"

namespace lf {
namespace {

using test::RunCore;

TEST(RunClock, GameSpeedChoosesHowFastGameSecondsPass) {
    struct Case {
        int gameSpeed;
        int expectedSeconds;  // after 10 s of scaled time
    } cases[] = {{0, 10}, {1, 20}, {2, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameSpeed);
        RunCore run;
        run.start();
        run.gm->gameSpeed = c.gameSpeed;
        run.seconds(10);
        EXPECT_EQ(run.gm->minute * 60 + run.gm->second, c.expectedSeconds);
    }
}

TEST(RunClock, AFrameOfManySecondsCountsAsOneGameSecond) {
    RunCore run;
    run.start();
    run.h.scene().time().maximumDeltaTime = 10.f;
    run.h.step(1, 3.f);
    EXPECT_EQ(run.gm->second, 1);
    EXPECT_FLOAT_EQ(run.gm->timer, 0.f);
    EXPECT_FLOAT_EQ(run.gm->fps, 1.f / 3.f);
    EXPECT_FLOAT_EQ(run.gm->goodsTime1, 1.f);
}

TEST(RunClock, MinuteRolloverUpdatesDisplaysCountersAndCompass) {
    RunCore run;
    run.start();
    run.seconds(5);
    EXPECT_EQ(run.h.label(run_hud::kSecond), "05");
    run.gm->second = 59;
    run.seconds(1);
    EXPECT_EQ(run.gm->minute, 1);
    EXPECT_EQ(run.gm->second, 0);
    EXPECT_EQ(run.h.label(run_hud::kSecond), "00");
    EXPECT_EQ(run.h.label(run_hud::kMinute), "01");
    EXPECT_FLOAT_EQ(run.gm->enemyTime, 1.f);
    EXPECT_FLOAT_EQ(run.gm->sceneTimer, 1.f);
    // The kinds' minute counters rose too and the per-minute growth took them back the same frame.
    EXPECT_FLOAT_EQ(run.gm->zombieTime1, 0.f);
    ASSERT_NE(run.gm->needle, nullptr);
    EXPECT_FLOAT_EQ(run.gm->needle->transform().localRotation(), 324.f);  // 36 degrees clockwise
    run.gm->second = 59;
    run.seconds(1);
    EXPECT_FLOAT_EQ(run.gm->needle->transform().localRotation(), 288.f);

    run.gm->isLoop = true;  // the twenty-minute prompt would pause the clock
    run.gm->minute = 99;
    run.gm->second = 59;
    run.seconds(1);
    EXPECT_EQ(run.h.label(run_hud::kMinute), "100");
}

TEST(RunClock, TenMinutesTurnTheNeedleOnceAround) {
    RunCore run;
    run.start();
    run.minutes(10);
    EXPECT_NEAR(std::fmod(run.gm->needle->transform().localRotation(), 360.f), 0.f, 1e-3f);
}

TEST(RunClock, PausedClockStandsStillAndThePromptOpensOnce) {
    RunCore run;
    run.start();
    run.seconds(3);
    run.menu->PauseGame();
    run.seconds(10);
    EXPECT_EQ(run.gm->second, 3);
    run.menu->ContinueGame();

    run.gm->minute = 19;
    run.gm->second = 59;
    run.seconds(1);
    EXPECT_EQ(run.gm->minute, 20);
    EXPECT_TRUE(run.gm->isLoop);
    EXPECT_TRUE(run.menu->loopPromptShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
    run.frames(20);  // paused: the clock stands, the prompt is not opened again
    EXPECT_EQ(run.gm->second, 0);
    run.menu->answerLoopPrompt(true);
    EXPECT_FALSE(run.menu->loopPromptShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
    run.minutes(1);
    EXPECT_FALSE(run.menu->loopPromptShowing());
    EXPECT_EQ(run.gm->minute, 21);
}

TEST(RunManager, RegenerationTrimsHealthAboveTheMaximum) {
    struct Case {
        int treasure;
        float lifeRecover, health, afterOne, afterTwo;
    } cases[] = {
        {0, 0.f, 50.f, 50.f, 50.f},     // nothing to regain
        {0, 0.f, 120.f, 100.f, 100.f},  // above the maximum: trimmed back
        {0, 4.f, 95.f, 99.f, 100.f},
        {3, 4.f, 95.f, 103.f, 100.f},  // the treasure doubles the gain, the test uses one share
        {999, 4.f, 98.f, 100.f, 100.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        RunCore run;
        run.h.store.setInt("Treasure", c.treasure);
        run.start();
        run.player->lifeRecover = c.lifeRecover;
        run.player->currentHealth = c.health;
        run.seconds(1);
        EXPECT_FLOAT_EQ(run.player->currentHealth, c.afterOne);
        run.seconds(1);
        EXPECT_FLOAT_EQ(run.player->currentHealth, c.afterTwo);
    }
}

TEST(RunManager, HudNumbersAndBarsFollowThePlayerEveryFrame) {
    RunCore run;
    run.start({}, [](Scene& s) {
        for (int i = 0; i < 3; ++i) s.createObject("enemy").setTag("Enemy");
        GameObject& idle = s.createObject("pooled");
        idle.setTag("Enemy");
        idle.setActive(false);
    });
    PlayerController& p = *run.player;
    p.maxHealth = 120.f;
    p.currentHealth = 57.5f;  // halves round away from zero
    p.currentExp = 12.4f;
    p.maxExp = 149.f;
    p.level = 7;
    run.gm->killNumber = 42;
    run.gm->isAutoAttack = true;
    run.seconds(1);
    EXPECT_EQ(run.h.label(run_hud::kCurrentHealth), "58");
    EXPECT_EQ(run.h.label(run_hud::kMaxHealth), "120");
    EXPECT_EQ(run.h.label(run_hud::kCurrentExp), "12");
    EXPECT_EQ(run.h.label(run_hud::kMaxExp), "149");
    EXPECT_EQ(run.h.label(run_hud::kLevel), "7");
    EXPECT_EQ(run.h.label(run_hud::kKills), "42");
    EXPECT_EQ(run.h.label("HUD/fpsNumDisplay/fpsNum"), "4.00");
    EXPECT_EQ(run.gm->enemyCount, 3);
    EXPECT_EQ(run.h.label("HUD/enemyNumDisplay/enemyCountNum"), "3");
    EXPECT_FLOAT_EQ(run.gm->health_image->fillAmount(), 57.5f / 120.f);
    EXPECT_FLOAT_EQ(run.gm->exp_image->fillAmount(), 12.4f / 149.f);
    EXPECT_TRUE(p.attackBtn);  // auto-attack asks for an attack

    // While paused the numbers keep following.
    run.menu->PauseGame();
    p.currentHealth = 10.f;
    run.frames(1);
    EXPECT_EQ(run.h.label(run_hud::kCurrentHealth), "10");

    // Never past the bars' ends: a killing blow's overkill and experience waiting for the
    // level-up offer show as 0 and the maximum; the stats themselves stay as they are.
    const struct {
        float health, exp;
        const char* shownHealth;
        const char* shownExp;
    } ends[] = {{-20.f, 180.f, "0", "149"}, {-0.4f, 149.f, "0", "149"}, {0.6f, 120.f, "1", "120"}};
    for (const auto& e : ends) {
        p.currentHealth = e.health;
        p.currentExp = e.exp;
        run.frames(1);
        EXPECT_EQ(run.h.label(run_hud::kCurrentHealth), e.shownHealth) << e.health;
        EXPECT_EQ(run.h.label(run_hud::kCurrentExp), e.shownExp) << e.exp;
        EXPECT_FLOAT_EQ(p.currentHealth, e.health);
        EXPECT_FLOAT_EQ(p.currentExp, e.exp);
    }
}

TEST(RunManager, DiagnosticReadoutsFollowTheStoredSwitchAtTheFirstFrame) {
    for (int stored : {0, 1, 7}) {  // 7 is no switch position: off, as when absent
        RunCore run;
        run.h.store.setInt("TestSwitch", stored);
        run.start();
        run.frames(1);
        EXPECT_EQ(run.gm->fpsNumDisplay->activeSelf(), stored == 1);
        EXPECT_EQ(run.gm->enemyNumDisplay->activeSelf(), stored == 1);
    }
}

TEST(RunManager, PickupPointsOpenOnePerIntervalAndAtMostFourHoldPickups) {
    RunCore run;
    run.start({}, [](Scene& s) {
        for (int i = 0; i < 6; ++i) s.createObject("point" + std::to_string(i)).setActive(false);
    });
    Globalmanager& gm = *run.gm;
    for (int i = 0; i < 6; ++i)
        gm.goodsPoint.push_back(run.h.scene().find("point" + std::to_string(i)));
    gm.goodsGeneratingTime = 2.f;
    auto openPoints = [&] {
        // A point that opens places its pickup and records its own number (as the points do).
        for (int i = 0; i < 6; ++i)
            if (gm.goodsPoint[std::size_t(i)]->activeSelf() &&
                std::find(gm.goodsNum.begin(), gm.goodsNum.end(), i) == gm.goodsNum.end())
                gm.goodsNum.push_back(i);
        return gm.goodsNum.size();
    };
    run.seconds(1);
    EXPECT_EQ(openPoints(), 0u);
    run.seconds(1);
    EXPECT_EQ(openPoints(), 1u);
    for (int i = 0; i < 3; ++i) {
        run.seconds(2);
        openPoints();
    }
    EXPECT_EQ(gm.goodsNum.size(), 4u);
    // A full map: the interval passes, resets, and opens nothing.
    run.seconds(2);
    EXPECT_EQ(openPoints(), 4u);
    EXPECT_FLOAT_EQ(gm.goodsTime1, 0.f);
    // A pickup taken: nothing is caught up; the next interval opens the next point.
    int freed = gm.goodsNum.front();
    gm.goodsNum.erase(gm.goodsNum.begin());
    gm.goodsPoint[std::size_t(freed)]->setActive(false);
    run.seconds(1);
    EXPECT_EQ(openPoints(), 3u);
    run.seconds(1);
    EXPECT_EQ(openPoints(), 4u);
}

TEST(RunManager, APickupStepWithEveryPointTakenDoesNotHang) {
    RunCore run;
    run.start({}, [](Scene& s) { s.createObject("only"); });
    run.gm->goodsPoint = {run.h.scene().find("only"), nullptr};
    run.gm->goodsNum = {0};
    run.gm->goodsGeneratingTime = 1.f;
    run.seconds(2);
    EXPECT_FLOAT_EQ(run.gm->goodsTime1, 0.f);
}

TEST(RunManager, RunsWithoutPlayerHudMenusSkyOrSound) {
    RunCore run;
    run.start({.player = false, .hud = false, .menus = false, .sky = false, .audio = false});
    run.gm->goodsGeneratingTime = 1.f;
    run.gm->minute = 19;
    run.gm->second = 50;
    run.gm->sceneTimer = 4.f;
    run.gm->isAutoAttack = true;
    run.seconds(20);
    EXPECT_EQ(run.gm->minute, 20);
    EXPECT_TRUE(run.gm->isLoop);
    EXPECT_EQ(run.gm->sceneTimeClock, 1);  // night fell at the minute, with no sky to show it
    run.gm->GameData();
}

TEST(RunManager, OneLiveManagerAndNothingLeftBehindWhenTheSceneGoes) {
    {
        RunCore run;
        run.start({}, [](Scene& s) { s.createObject("second").addComponent<Globalmanager>(); });
        Globalmanager* first = run.gm;
        run.frames(1);
        EXPECT_EQ(Globalmanager::instance, first);
        EXPECT_EQ(run.h.scene().find("second"), nullptr);
        EXPECT_NE(Globalmanager::player, nullptr);
    }
    EXPECT_EQ(Globalmanager::instance, nullptr);
    EXPECT_EQ(Globalmanager::player, nullptr);
    EXPECT_EQ(MenuControl2::instance, nullptr);
    EXPECT_EQ(AudioManager::instance, nullptr);
}

}  // namespace
}  // namespace lf
