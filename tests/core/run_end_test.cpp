// The end of a run: every overlay's pause and resume, the settlement's coins and labels,
// results stored once, the twenty-minute prompt, the revive offer, and the ways out.
#include <gtest/gtest.h>

#include <functional>

#include "content/role_templates.hpp"
#include "core/death_menu_control.hpp"
#include "core/reborn_menu_control.hpp"
#include "platform/anim/animator.hpp"
#include "platform/input/input_state.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/ui.hpp"
#include "player/role_point.hpp"
#include "progression/treasure_system.hpp"
#include "run_core_fixture.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {
namespace {

using test::RunCore;

// Each row gets its own run, so a time scale or a cue count left by one overlay cannot carry into
// the next. The time scale is checked on both sides: 0 right after the open, 1 right after the
// close, with no frame needed in between for either to take effect.
TEST(RunEnd, OverlaysThatStopPlayPauseAndTheirClosingResumes) {
    struct Case {
        const char* name;
        // A pointer to the member rather than to an object, because the menu it is applied to
        // exists only once the row's own run has started.
        GameObject* MenuControl2::*overlay;
        void (MenuControl2::*open)();
        std::function<void(MenuControl2&)> close;
        bool cue;  // the open and close play the menu cue
    } cases[] = {
        {"pause", &MenuControl2::pauseMenu, &MenuControl2::PauseGame,
         [](MenuControl2& m) { m.ContinueGame(); }, true},
        {"level-up", &MenuControl2::upgradeMenu, &MenuControl2::OpenPlayerUpgradeMenu,
         [](MenuControl2& m) { m.ClosePlayerUpgradeMenu(); }, false},
        {"bag", &MenuControl2::myBag, &MenuControl2::OpenMyBag,
         [](MenuControl2& m) { m.CloseMyBag(); }, true},
        {"developer", &MenuControl2::cheater, &MenuControl2::OpenCheater,
         [](MenuControl2& m) { m.CloseCheater(); }, true},
        {"loop", &MenuControl2::loopMode, &MenuControl2::OpenLoopMode,
         [](MenuControl2& m) { m.CloseLoopMode(1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunCore run;
        run.start();
        MenuControl2& m = *run.menu;
        if (!(m.*c.overlay)) {  // the bag and the developer panel are other builders': stand-ins
            // The menu's field is filled here, before the open call that will show it. The object
            // starts hidden, so the later activeSelf check passes only if opening really showed
            // it.
            m.*c.overlay = &run.h.scene().createObject(c.name);
            (m.*c.overlay)->setActive(false);
        }
        run.frames(1);
        // Dropping what was played up to here makes the count below cover the open and the close
        // alone.
        run.h.audio.clearEvents();
        (m.*c.open)();
        EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
        EXPECT_TRUE((m.*c.overlay)->activeSelf());
        run.frames(3);
        c.close(m);
        EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
        EXPECT_FALSE((m.*c.overlay)->activeSelf());
        // Two plays are one for the open and one for the close; a row without the cue must leave
        // the count at 0.
        EXPECT_EQ(run.h.audio.playCount("MenuAudio"), c.cue ? 2 : 0);
    }
}

// Swapping one panel for another must not touch the time scale. It is still 0 after the attribute
// panel and the options have both been opened and closed, and only Continue brings it back to 1.
TEST(RunEnd, AttributesAndOptionsAreReachedFromThePauseMenuAndKeepThePause) {
    RunCore run;
    run.start();
    MenuControl2& m = *run.menu;
    run.frames(1);
    ASSERT_TRUE(run.h.press(run_menus::kPauseButton));
    EXPECT_TRUE(m.pauseShowing());
    // The attribute panel opens in the pause menu's place and closes back to it.
    ASSERT_TRUE(run.h.press(run_menus::kOpenRole));
    EXPECT_FALSE(m.pauseShowing());
    ASSERT_NE(m.roleMenu, nullptr);
    EXPECT_TRUE(m.roleMenu->activeSelf());
    m.CloseRoleMenu();
    EXPECT_TRUE(m.pauseShowing());

    ASSERT_TRUE(run.h.press(run_menus::kOpenOption));
    EXPECT_TRUE(run.shown(run_menus::kOptions));
    EXPECT_FALSE(m.pauseShowing());
    run.frames(1);
    ASSERT_TRUE(run.h.press(run_menus::kCloseOption));
    EXPECT_TRUE(m.pauseShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
    ASSERT_TRUE(run.h.press(run_menus::kContinue));
    EXPECT_FLOAT_EQ(run.timeScale(), 1.f);

    // The button object starts active, so the first call hides it and the second shows it: the one
    // method works as a toggle.
    m.cheaterBtn = &run.h.scene().createObject("cheaterBtn");
    m.OpenCheaterBtn();
    EXPECT_FALSE(m.cheaterBtn->activeSelf());
    m.OpenCheaterBtn();
    EXPECT_TRUE(m.cheaterBtn->activeSelf());
}

TEST(RunEnd, ThePauseKeyOpensAndClosesThePauseMenuDuringPlayOnly) {
    RunCore run;
    run.start();
    // One frame with the key down and one with it up, so that each call counts as a fresh press
    // and not as a key still held from the call before.
    auto pressPause = [&run] {
        run.h.input.setKey(Key::Pause, true);
        run.frames(1);
        run.h.input.setKey(Key::Pause, false);
        run.frames(1);
    };
    pressPause();
    EXPECT_TRUE(run.menu->pauseShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
    pressPause();
    EXPECT_FALSE(run.menu->pauseShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
    run.menu->OpenPlayerUpgradeMenu();  // another overlay holds the game: the key leaves it
    pressPause();
    EXPECT_FALSE(run.menu->pauseShowing());
    // The level-up overlay has to survive the key as well: the press neither stacks the pause menu
    // on it nor closes it.
    EXPECT_TRUE(run.menu->levelUpShowing());
}

// In mode 0 the coins are the seconds survived plus the kills: 3:07 is 187 s, and with 50 kills
// that makes 237. Mode 1 gives half of it, 118.5, and mode 2 one and a half times, 355.5. The cap
// shows in the row with 100000 kills, where a minute more would make 100060 but 100000 is
// credited.
TEST(Settlement, CoinsFollowTheModeAndAreCappedAndCreditedOnce) {
    struct Case {
        int mode, kills, minute, second;
        const char* shownTime;
        int credited;
        const char* shownCoins;
    } cases[] = {
        {0, 50, 3, 7, "3:07", 237, "237"},
        {1, 50, 3, 7, "3:07", 118, "119"},  // 118.5: the label rounds, the wallet drops the half
        {2, 50, 3, 7, "3:07", 355, "356"},
        {0, 4, 20, 5, "20:05", 1209, "1209"},
        {0, 100000, 1, 0, "1:00", 100000, "100000"},
        {3, 50, 3, 7, "3:07", 0, "场景文字"},  // other modes credit nothing
    };
    for (const Case& c : cases) {
        // Mode and kills together give each row its own trace number, such as 1050 for mode 1 with
        // 50 kills.
        SCOPED_TRACE(c.mode * 1000 + c.kills);
        RunCore run;
        run.h.store.setInt("GameMode", c.mode);
        run.h.store.setInt("CopperCoin", 10);
        run.start();
        // The label gets a known text first. The mode 3 row expects to find it unchanged, which
        // proves that the settlement leaves the label alone there; in the other rows it must be
        // overwritten.
        run.h.scene().find(run_menus::kCoins)->getComponent<ui::Label>()->text = "场景文字";
        run.gm->killNumber = c.kills;
        run.gm->minute = c.minute;
        run.gm->second = c.second;
        run.menu->GameOver();
        EXPECT_FALSE(run.menu->settlementShowing());  // the settlement counts at its first frame
        // A frame of zero length lets the settlement do its counting while the clock stays on the
        // minute and second set above.
        run.h.step(1, 0.f);
        EXPECT_TRUE(run.menu->settlementShowing());
        EXPECT_EQ(run.menu->settlementCoins(), c.credited);
        EXPECT_EQ(run.h.label(run_menus::kLifeTime), c.shownTime);
        EXPECT_EQ(run.h.label(run_menus::kEnemyNum), std::to_string(c.kills));
        EXPECT_EQ(run.h.label(run_menus::kCoins), c.shownCoins);
        EXPECT_EQ(run.h.label(run_menus::kSettlementMode), run.gm->gameModeText->text);
        // The wallet starts at 10, so this tells adding from overwriting: the first row must end
        // at 247, not 237.
        EXPECT_EQ(run.h.store.getInt("CopperCoin", 0), 10 + c.credited);
        // A second end (a death after the run ended) stores nothing more.
        run.menu->GameOver();
        run.frames(10);
        EXPECT_EQ(run.h.store.getInt("CopperCoin", 0), 10 + c.credited);
        EXPECT_EQ(run.h.store.getInt("KillNumber", 0), c.kills);
    }
}

TEST(RunEnd, GameOverStopsTheMusicPausesAndHidesThePauseMenu) {
    RunCore run;
    run.start();
    // Pausing first gives the end of the run an open pause menu to hide.
    run.menu->PauseGame();
    run.menu->GameOver();
    // The whole list is compared, so a track still running beside the cue would fail the test.
    EXPECT_EQ(run.h.audio.playing(),
              std::vector<std::string>{"MenuAudio"});  // the music stopped, the cue plays
    EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
    EXPECT_FALSE(run.menu->pauseShowing());
    EXPECT_TRUE(run.shown(run_menus::kSettlement));
}

TEST(RunEnd, EndingAtTheTwentyMinutePromptUnlocksTheNextLevel) {
    RunCore run;
    // The level being played is also the highest one unlocked, so finishing it has a next level to
    // open: 3 becomes 4.
    run.h.store.setInt("GameLevel", 3);
    run.h.store.setInt("GameLevelMax", 3);
    run.start();
    // One second short of the prompt, so the four frames below roll the clock over to 20:00 and
    // open it the way play does.
    run.gm->minute = 19;
    run.gm->second = 59;
    run.seconds(1);
    ASSERT_TRUE(run.menu->loopPromptShowing());
    ASSERT_TRUE(run.h.press(run_menus::kLoopEnd));
    EXPECT_FALSE(run.menu->loopPromptShowing());
    EXPECT_TRUE(run.menu->endedByLoop);
    // The settlement does its work at its first frame, so the results are read only after one has
    // passed.
    run.frames(1);
    EXPECT_TRUE(run.menu->settlementShowing());
    EXPECT_EQ(run.h.store.getInt("GameLevelMax", 0), 4);
}

TEST(RunEnd, LeavingThroughThePauseMenuStoresNothing) {
    for (const char* way : {run_menus::kPauseBack, run_menus::kPauseRestart}) {
        SCOPED_TRACE(way);
        RunCore run;
        run.h.store.setInt("GameLevel", 3);
        run.h.store.setInt("GameLevelMax", 3);
        run.start();
        // Time and kills worth recording, so that the missing keys below mean that leaving skipped
        // the settlement, not that there was nothing to store.
        run.gm->minute = 25;
        run.gm->killNumber = 300;
        run.frames(1);
        ASSERT_TRUE(run.h.press(run_menus::kPauseButton));
        ASSERT_TRUE(run.h.press(way));
        // Both ways out must lift the pause themselves, before the next frame runs.
        EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
        run.frames(1);
        EXPECT_EQ(run.h.store.getInt("GameLevelMax", 0), 3);
        EXPECT_FALSE(run.h.store.hasKey("KillNumber"));
        EXPECT_FALSE(run.h.store.hasKey("CopperCoin"));
        // This compares addresses, not text. It holds because the loop took its pointer from this
        // same constant.
        bool restart = way == run_menus::kPauseRestart;
        EXPECT_EQ(run.h.lastSceneRequest(),
                  restart ? run_values::kRunScene : run_values::kBackToMenuScene);
        // A restart ends with the day music as the one thing playing, while going back to the menu
        // leaves silence.
        EXPECT_EQ(run.h.audio.playing(),
                  restart ? std::vector<std::string>{"DayMusic"} : std::vector<std::string>{});
    }
}

TEST(Revive, UsingAChargeRestoresHealthSpendsAUseAndClearsTheMap) {
    RunCore run;
    run.h.store.setInt("RebornNum", 2);
    GameObject* enemy = nullptr;
    run.start({}, [&](Scene& s) {
        enemy = &s.createObject("zombie");
        enemy->setTag("Enemy");
        // The enemy has no script, only its tag and an animator with a "death" flag. That is
        // enough, since the revive clears the map by raising this flag on the enemies rather than
        // by removing them at once.
        auto c = std::make_shared<AnimatorController>();
        c->parameters = {animBool("death")};
        c->states = {animState("walk", 1.f, true)};
        enemy->addComponent<Animator>().setController(c);
    });
    run.frames(1);
    run.player->currentHealth = 0.f;
    run.h.scene().time().setTimeScale(0.f);  // the death check pauses before offering
    run.menu->OpenAdvertisingMenu();
    run.frames(1);
    EXPECT_TRUE(run.menu->reviveOfferShowing());
    EXPECT_EQ(run.h.label(run_menus::kReviveStock), "2");
    ASSERT_TRUE(run.h.press(run_menus::kUseRevive));
    // The spent charge is in the store as soon as the button is pressed, with no frame in between;
    // the health, the time scale and the enemy's flag are checked at the same moment.
    EXPECT_EQ(run.h.store.getInt("RebornNum", 0), 1);
    EXPECT_FLOAT_EQ(run.player->currentHealth, 100.f);
    EXPECT_EQ(run.gm->useNum, run_values::kUseNum - 1);
    EXPECT_TRUE(enemy->getComponent<Animator>()->getBool("death"));
    EXPECT_TRUE(run.gm->isReborn);
    EXPECT_FALSE(run.menu->reviveOfferShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
}

TEST(Revive, DecliningResumesWithTheReviveSpent) {
    RunCore run;
    run.h.store.setInt("RebornNum", 1);
    run.start();
    run.player->currentHealth = 0.f;
    run.h.scene().time().setTimeScale(0.f);
    run.menu->OpenAdvertisingMenu();
    run.frames(1);
    // A charm already spent (the overlay shows 0): using is refused and spends nothing.
    ui::find<RebornMenuControl>(run.h.scene(), run_menus::kReviveMenu)->rebornNum = 0;
    ASSERT_TRUE(run.h.press(run_menus::kUseRevive));
    EXPECT_EQ(run.h.audio.playCount("RefuseAudio"), 1);
    EXPECT_TRUE(run.menu->reviveOfferShowing());
    EXPECT_FLOAT_EQ(run.player->currentHealth, 0.f);
    ASSERT_TRUE(run.h.press(run_menus::kDeclineRevive));
    // Declining sets the same flag as reviving does, so the run's one offer is gone either way.
    EXPECT_TRUE(run.gm->isReborn);
    EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
    // Time runs again but the player is still at 0 health: declining gives nothing back.
    EXPECT_FLOAT_EQ(run.player->currentHealth, 0.f);
    // The overlay's count was forced to 0 while the store kept its 1, so neither the refused use
    // nor the decline changed the stored charms.
    EXPECT_EQ(run.h.store.getInt("RebornNum", 0), 1);
}

// The whole road with a real role: a death with a charm offers the revive, a second death
// ends the run, and the settlement credits its coins once.
TEST(Revive, ARoleDiesRevivesOnceAndThenEndsTheRun) {
    RunCore run;
    run.h.store.setInt("RebornNum", 1);
    run.h.store.setInt("CopperCoin", 5);
    // The fixture's bare player is left out because the role point brings in a real role from the
    // templates. The fixture's own player pointer therefore stays null, and the role is reached
    // through the run manager's static pointer.
    run.start({.player = false}, [](Scene& s) {
        s.createObject("SkillUseControl").addComponent<SkillUseControl>();
        s.createObject("TreasureSystem").addComponent<TreasureSystem>();
        auto& point = s.createObject("RolePoint").addComponent<RolePoint>();
        for (int i = 0; i < 4; ++i)
            point.roles[std::size_t(i)] = &roleTemplates().roles[std::size_t(i)];
    });
    PlayerController* p = Globalmanager::player;
    ASSERT_NE(p, nullptr);
    // Seven seconds of play put time on the clock, which gives the settlement below something to
    // pay for.
    run.seconds(7);
    p->currentHealth = 0.f;
    run.frames(2);
    ASSERT_TRUE(run.menu->reviveOfferShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
    run.menu->acceptRevive();
    EXPECT_FLOAT_EQ(p->currentHealth, p->maxHealth);
    EXPECT_EQ(run.h.store.getInt("RebornNum", 0), 0);

    // The second death meets an empty stock and a revive already used, so it must lead to the
    // settlement and not to another offer.
    p->currentHealth = 0.f;
    run.seconds(3);  // the death clip, then the end
    ASSERT_TRUE(run.menu->settlementShowing());
    EXPECT_FALSE(run.menu->reviveOfferShowing());
    int coins = run.menu->settlementCoins();
    // A lower bound only: the seven seconds before the first death are certain, while time passing
    // around the second death may add to them.
    EXPECT_GE(coins, 7);
    EXPECT_EQ(run.h.store.getInt("CopperCoin", 0), 5 + coins);
    // The player stays dead behind the settlement for five more seconds, and the wallet must not
    // be credited again.
    run.seconds(5);
    EXPECT_EQ(run.h.store.getInt("CopperCoin", 0), 5 + coins);
}

}  // namespace
}  // namespace lf
