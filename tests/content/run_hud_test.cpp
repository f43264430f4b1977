// The HUD and overlay builders: every object the run manager and the menu controller work
// through exists under its name and is wired in, the overlays start hidden, and the HUD
// takes no press meant for the joystick.
#include <gtest/gtest.h>

#include "../core/run_core_fixture.hpp"
#include "content/level_up_panel.hpp"
#include "content/values/notice_values.hpp"
#include "platform/input/floating_joystick.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "skills/upgrade_options.hpp"

namespace lf {
namespace {

using test::RunCore;

TEST(RunHud, EveryNamedPartIsWiredIntoTheRunManager) {
    RunCore run;
    run.start();
    run.frames(1);
    Scene& s = run.h.scene();
    Globalmanager& gm = *run.gm;
    auto label = [&](const char* path) { return ui::find<ui::Label>(s, path); };
    EXPECT_EQ(gm._canvas, &s.find(run_hud::kCanvas)->transform());
    EXPECT_EQ(gm.needle, ui::find<ui::RectTransform>(s, run_hud::kNeedle));
    EXPECT_EQ(gm._canvas->find(Globalmanager::kNeedlePath), &gm.needle->transform());
    EXPECT_EQ(gm.health_image, ui::find<ui::Image>(s, run_hud::kHealthBar));
    EXPECT_EQ(gm.exp_image, ui::find<ui::Image>(s, run_hud::kExpBar));
    EXPECT_EQ(gm.minuteNum, label(run_hud::kMinute));
    EXPECT_EQ(gm.secondNum, label(run_hud::kSecond));
    EXPECT_EQ(gm.levelNum, label(run_hud::kLevel));
    EXPECT_EQ(gm.killNumberText, label(run_hud::kKills));
    EXPECT_EQ(gm.currentHealthNum, label(run_hud::kCurrentHealth));
    EXPECT_EQ(gm.maxHealthNum, label(run_hud::kMaxHealth));
    EXPECT_EQ(gm.currentExpNum, label(run_hud::kCurrentExp));
    EXPECT_EQ(gm.maxExpNum, label(run_hud::kMaxExp));
    EXPECT_EQ(gm.gameModeText, label(run_hud::kGameMode));
    EXPECT_EQ(gm.clockText, label(run_hud::kClockText));
    EXPECT_EQ(gm.clockDisplay, s.find(run_hud::kClockDisplay));
    EXPECT_EQ(gm.fpsNumDisplay, s.find(run_hud::kFpsDisplay));
    EXPECT_EQ(gm.enemyNumDisplay, s.find(run_hud::kEnemyDisplay));
    EXPECT_NE(gm.fpsNum, nullptr);
    EXPECT_NE(gm.enemyCountNum, nullptr);
    EXPECT_EQ(run.h.label(run_hud::kMinute), "00");
    EXPECT_EQ(run.h.label(run_hud::kGameMode), "标准0阶");
}

TEST(RunMenus, OverlaysStartHiddenAndAreTheControllersOwn) {
    RunCore run;
    run.start();
    run.frames(1);
    MenuControl2& m = *run.menu;
    for (GameObject* o :
         {m.pauseMenu, m.upgradeMenu, m.deathMenu, m.audioMenu, m.advertisingMenu, m.loopMode}) {
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->activeSelf()) << o->name();
    }
    for (const char* path : {run_menus::kPauseMenu, run_menus::kUpgradeMenu, run_menus::kSettlement,
                             run_menus::kOptions, run_menus::kReviveMenu, run_menus::kLoopMenu})
        EXPECT_NE(run.h.scene().find(path), nullptr) << path;
    EXPECT_TRUE(run.shown(run_menus::kPauseButton));
    EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
}

TEST(RunMenus, TheLevelUpOverlayClosesWhenACardIsTaken) {
    RunCore run;
    run.start();
    run.frames(1);
    run.menu->OpenPlayerUpgradeMenu();
    EXPECT_TRUE(run.menu->levelUpShowing());
    run.frames(6);  // four cards dealt, then long enough on screen to take a tap
    ASSERT_NE(UpgradeOptions::instance, nullptr);
    auto offered = UpgradeOptions::instance->Offered();
    ASSERT_EQ(offered.size(), 4u);
    ASSERT_TRUE(run.h.press(std::string(level_up_panel::kCards) + "/" + offered[0].name));
    EXPECT_FALSE(run.menu->levelUpShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
}

TEST(RunHud, PressesOnTheGameReachTheJoystickNotTheHud) {
    RunCore run;
    FloatingJoystick* stick = nullptr;
    run.start({}, [&](Scene& s) {
        GameObject& c = s.createObject("Controls");
        c.addComponent<ui::Canvas>().sortingOrder = -1;
        c.addComponent<ui::RectTransform>().fill();
        GameObject& area = s.createObject("摇杆", &c);
        area.addComponent<ui::RectTransform>().fill();
        stick = &area.addComponent<FloatingJoystick>();
    });
    run.frames(1);
    // A finger down in the open field, even under the announcement board, goes to the joystick.
    run.gm->clockDisplay->setActive(true);
    run.h.input.pushPointer({PointerEvent::Kind::Down, 0, {960.f, 250.f}});
    run.frames(1);
    EXPECT_TRUE(stick->isHeld());
    run.h.input.pushPointer({PointerEvent::Kind::Up, 0, {960.f, 250.f}});
    run.frames(1);
    EXPECT_FALSE(run.menu->pauseShowing());
    // The pause button takes its own.
    run.h.tap({1920.f - 24.f - 46.f, 28.f + 46.f});
    run.frames(1);
    EXPECT_TRUE(run.menu->pauseShowing());
    EXPECT_FALSE(stick->isHeld());
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

// What happened to the save file is told once, in the HUD, each line for a few seconds of
// real time (a paused run counts too), one after the other, and never again in a later run.
TEST(RunHud, TheSaveNoticeShowsEachLineOnceForItsSeconds) {
    test::RunCore run;
    run.h.saveNotes.post("存档已损坏，原档另存为 /x/lingfu.db.corrupt-1。");
    run.start();
    run.frames(1);
    ASSERT_TRUE(run.shown(run_hud::kSaveNotice));
    EXPECT_EQ(run.h.label(run_hud::kSaveNoticeText),
              "存档已损坏，原档另存为 /x/lingfu.db.corrupt-1。");

    run.menu->PauseGame();
    run.h.saveNotes.post("进度已重新保存。");  // waits for the first to go
    run.h.stepSeconds(notice_values::kSaveNoticeSeconds - 1.f, RunCore::kDt);
    EXPECT_NE(run.h.label(run_hud::kSaveNoticeText), "进度已重新保存。");
    run.h.stepSeconds(1.5f, RunCore::kDt);
    EXPECT_TRUE(run.shown(run_hud::kSaveNotice));
    EXPECT_EQ(run.h.label(run_hud::kSaveNoticeText), "进度已重新保存。");
    run.h.stepSeconds(notice_values::kSaveNoticeSeconds + 0.5f, RunCore::kDt);
    EXPECT_FALSE(run.shown(run_hud::kSaveNotice));

    run.start();  // a new run in the same game: nothing is left to tell
    run.frames(2);
    EXPECT_FALSE(run.shown(run_hud::kSaveNotice));
}

}  // namespace
}  // namespace lf
