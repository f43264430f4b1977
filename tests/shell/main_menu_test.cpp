// The game's first scenes as a player meets them, through the real scene factory and taps on
// screen: the start scene's bar and button, the main menu's panels, the handbook's entries,
// the About links from the build settings, quitting, and the way back from a run.
#include <gtest/gtest.h>

#include <string>

#include "art/sprite_registry.hpp"
#include "content/handbook_panel.hpp"
#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
#include "content/main_menu_scene.hpp"
#include "content/options_panel.hpp"
#include "content/scenes.hpp"
#include "content/start_scene.hpp"
#include "core/menu_control2.hpp"
#include "host_rig.hpp"
#include "platform/app/screen_fade.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_view.hpp"
#include "shell/about.hpp"
#include "shell/build_settings.hpp"
#include "shell/menu_control1.hpp"
#include "shell/monster_handbook.hpp"
#include "shell/scene_numbers.hpp"
#include "shell/update_ctrl.hpp"

namespace lf {
namespace {

using test::HostRig;

bool shown(Scene& s, std::string_view path) {
    GameObject* o = ui::findObject(s, path);
    return o && o->activeInHierarchy();
}

struct Menu : HostRig {
    Menu() : HostRig(makeSceneFactory()) {
        host->load(scene_number::kMainMenu);
        step();
    }
    // Taps and lets the frame take it.
    bool press(std::string_view path) {
        if (!tap(path)) return false;
        step();
        return true;
    }
    int cues() { return audio.playCount("MenuAudio"); }
};

TEST(StartScene, TheBarFillsOverTwoSecondsThenTheButtonOpensTheMenuAtOnce) {
    HostRig rig(makeSceneFactory());
    ASSERT_TRUE(rig.host->load(scene_number::kFirst));
    Scene& s = rig.scene();
    EXPECT_EQ(ui::labelText(s, start_scene::kProgressText), "0%");
    rig.step();
    EXPECT_FALSE(shown(s, start_scene::kStartButton));
    rig.stepSeconds(1.f);
    EXPECT_EQ(ui::labelText(s, start_scene::kProgressText), "51%");
    EXPECT_FALSE(shown(s, start_scene::kStartButton));
    EXPECT_FALSE(rig.tap(start_scene::kStartButton));
    rig.stepSeconds(1.f);
    EXPECT_EQ(ui::labelText(s, start_scene::kProgressText), "100%");
    EXPECT_FLOAT_EQ(
        ui::find<ui::Image>(s, std::string(start_scene::kProgressBar) + "/Fill")->fillAmount(),
        1.f);
    ASSERT_TRUE(shown(s, start_scene::kStartButton));
    // The migration ran at the start scene's first frame.
    EXPECT_EQ(rig.store.getInt("Version"), UpdateCtrl::kCurrentVersion);

    ASSERT_TRUE(rig.tap(start_scene::kStartButton));
    rig.step();
    ASSERT_NE(MenuControl1::instance, nullptr);
    EXPECT_FALSE(rig.fade().covering());
}

TEST(MainMenu, StartGoesToTheHubBehindTheFade) {
    Menu m;
    ASSERT_TRUE(m.press(main_menu::kStart));
    EXPECT_EQ(m.cues(), 1);
    EXPECT_TRUE(m.fade().covering());
    ASSERT_NE(MenuControl1::instance, nullptr);
    m.stepSeconds(0.55f);
    EXPECT_EQ(MenuControl1::instance, nullptr);  // the menu is gone
    m.stepSeconds(0.55f);
    EXPECT_FALSE(m.fade().covering());
}

struct PanelCase {
    const char* button;
    const char* panel;
    const char* close;  // below the panel
};

TEST(MainMenu, EachButtonShowsItsPanelWithTheCueAndItsCloseHidesIt) {
    const PanelCase cases[] = {
        {main_menu::kHandbook, main_menu::kHandbookPanel, handbook_panel::kClose},
        {main_menu::kAchievement, main_menu::kAchievementPanel, "面板/关闭"},
        {main_menu::kGift, main_menu::kGiftPanel, "面板/关闭"},
        {main_menu::kOption, main_menu::kOptionPanel, options_panel::kCloseButton},
        {main_menu::kAbout, main_menu::kAboutPanel, "面板/关闭"},
    };
    Menu m;
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.button);
        int before = m.cues();
        EXPECT_FALSE(shown(m.scene(), c.panel));
        ASSERT_TRUE(m.press(c.button));
        EXPECT_TRUE(shown(m.scene(), c.panel));
        EXPECT_GE(m.cues(), before + 1);
        // The panel covers the menu: a tap on the start button's place goes to the panel.
        m.press(main_menu::kStart);
        EXPECT_FALSE(m.fade().covering());
        ASSERT_TRUE(m.press(std::string(c.panel) + "/" + c.close));
        EXPECT_FALSE(shown(m.scene(), c.panel));
    }
}

TEST(MainMenu, AchievementsToggleAndTheNoticeOpensOnlyWhenTheWatchSaysSo) {
    {
        Menu m;
        MenuControl1& menu = *MenuControl1::instance;
        menu.OpenAchievement();
        EXPECT_TRUE(shown(m.scene(), main_menu::kAchievementPanel));
        menu.OpenAchievement();
        EXPECT_FALSE(shown(m.scene(), main_menu::kAchievementPanel));
        EXPECT_FALSE(shown(m.scene(), main_menu::kCheatPanel));
    }

    // A fresh menu whose watch reports tampering opens the notice at its first frame.
    HostRig rig([](int, Services& services) {
        auto scene = makeSceneFactory()(scene_number::kMainMenu, services);
        MenuControl1::instance->balanceTampered = [] { return true; };
        return scene;
    });
    rig.host->load(scene_number::kMainMenu);
    rig.step();
    EXPECT_TRUE(shown(rig.scene(), main_menu::kCheatPanel));
}

// Lines about the save waiting from the start (a backup restored, say) are shown together
// over the menu until closed, and never again; a line that comes later is shown by itself.
TEST(MainMenu, WhatHappenedToTheSaveIsShownOnceOverTheMenu) {
    HostRig rig(makeSceneFactory());
    rig.notes.post("存档已损坏，已用 2026年12月24日 18:05 的备份恢复进度。");
    rig.notes.post("进度已重新保存。");
    ASSERT_TRUE(rig.host->load(scene_number::kMainMenu));
    rig.step();
    ASSERT_TRUE(shown(rig.scene(), main_menu::kSaveNoticePanel));
    EXPECT_EQ(ui::labelText(rig.scene(), main_menu::kSaveNoticeText),
              "存档已损坏，已用 2026年12月24日 18:05 的备份恢复进度。\r\n进度已重新保存。");
    // It covers the menu until it is closed.
    ASSERT_TRUE(rig.tap(main_menu::kStart));
    rig.step();
    EXPECT_FALSE(rig.fade().covering());
    ASSERT_TRUE(rig.tap(main_menu::kSaveNoticeClose));
    rig.step(2);
    EXPECT_FALSE(shown(rig.scene(), main_menu::kSaveNoticePanel));
    EXPECT_EQ(rig.audio.playCount("MenuAudio"), 1);

    // Back in the menu (from the hub or a run): nothing to show again.
    rig.host->load(scene_number::kMainMenu);
    rig.step(2);
    EXPECT_FALSE(shown(rig.scene(), main_menu::kSaveNoticePanel));
    rig.notes.post("进度暂时无法保存（磁盘空间已满），每次变动都会再试。");
    rig.step();
    EXPECT_TRUE(shown(rig.scene(), main_menu::kSaveNoticePanel));
    EXPECT_EQ(ui::labelText(rig.scene(), main_menu::kSaveNoticeText),
              "进度暂时无法保存（磁盘空间已满），每次变动都会再试。");
}

TEST(MainMenu, QuitWritesTheSaveAndAsksTheSystemToQuit) {
    Menu m;
    m.store.setInt("CopperCoin", 12);
    ASSERT_TRUE(m.tap(main_menu::kExit));
    EXPECT_EQ(m.step(), SceneHost::FrameResult::Stop);
    EXPECT_TRUE(m.os.quitRequested);
}

TEST(About, TheLinksAreTheBuildSettingsAndEmptyOnesOpenNothing) {
    Menu m;
    ASSERT_TRUE(m.press(main_menu::kAbout));
    About* about = ui::find<About>(m.scene(), main_menu::kAboutPanel);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->chatGroupUrl, build_settings::chatGroupUrl());
    EXPECT_EQ(about->videoPageUrl, build_settings::videoPageUrl());

    about->chatGroupUrl = "https://chat.example/invite";
    about->videoPageUrl = "";
    ASSERT_TRUE(m.press(main_menu::kAboutLink1));
    EXPECT_EQ(m.audio.playCount("RefuseAudio"), 0);
    ASSERT_TRUE(m.press(main_menu::kAboutLink2));  // a build without the address: refused
    EXPECT_EQ(m.audio.playCount("RefuseAudio"), 1);
    ASSERT_EQ(m.os.openedUrls.size(), 1u);
    EXPECT_EQ(m.os.openedUrls[0], "https://chat.example/invite");
}

TEST(Handbook, TenEntriesEachWithItsFigureNameAndTwoLines) {
    Menu m;
    ASSERT_TRUE(m.press(main_menu::kHandbook));
    m.step();  // the handbook's first frame opens the roles' tab at the first role
    auto* book = ui::find<MonsterHandbook>(m.scene(), main_menu::kHandbookPanel);
    ASSERT_NE(book, nullptr);
    const std::string root = std::string(main_menu::kHandbookPanel) + "/";
    EXPECT_EQ(book->shown(), 0);
    EXPECT_TRUE(shown(m.scene(), root + handbook_panel::kRolePanel));
    EXPECT_FALSE(shown(m.scene(), root + handbook_panel::kEnemyPanel));
    EXPECT_EQ(ui::labelText(m.scene(), root + handbook_panel::kName), "正一道长");

    for (int i = 0; i < MonsterHandbook::kEntries; ++i) {
        SCOPED_TRACE(i);
        const std::string button =
            root + (i < 4 ? handbook_panel::kRolePanel : handbook_panel::kEnemyPanel) + "/role" +
            std::to_string(i + 1);
        if (i == 4) {
            EXPECT_EQ(ui::findObject(m.scene(), button), nullptr);
            continue;
        }
        if (i == 5) {
            ASSERT_TRUE(m.press(root + handbook_panel::kEnemyTab));
        }
        int cues = m.cues();
        ASSERT_TRUE(m.press(button));
        m.step();  // the stage scrolls at the next layout
        EXPECT_EQ(book->shown(), i);
        EXPECT_EQ(m.cues(), cues + 1);
        const std::string& name = book->roleNames[std::size_t(i)];
        const std::string& info = book->roleInfos[std::size_t(i)];
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(ui::labelText(m.scene(), root + handbook_panel::kName), name);
        EXPECT_EQ(ui::labelText(m.scene(), root + handbook_panel::kInfo), info);
        EXPECT_NE(info.find("\r\n"), std::string::npos) << "two lines";
        // The camera frames this entry's spot, and the spot holds a figure of the game's art.
        EXPECT_FLOAT_EQ(book->cameraPos->scrollOffset(),
                        book->rolePosition[std::size_t(i)]->anchoredPosition.y);
        EXPECT_NE(book->rolePosition[std::size_t(i)]->gameObject().transform().find("像"), nullptr);
        EXPECT_NE(art::findSpriteRecipe(handbook_panel::kFigures[i]), nullptr)
            << handbook_panel::kFigures[i];
    }
    EXPECT_FALSE(shown(m.scene(), root + handbook_panel::kRolePanel));
    ASSERT_TRUE(m.press(root + handbook_panel::kRoleTab));
    EXPECT_EQ(book->shown(), 0);
}

// A kind has one name wherever the player reads it: the handbook's enemy entries and the
// custom editor's rows of the hub.
TEST(Handbook, NamesTheEnemiesAsTheCustomEditorDoes) {
    Menu m;
    auto* book = ui::find<MonsterHandbook>(m.scene(), main_menu::kHandbookPanel);
    ASSERT_NE(book, nullptr);
    const std::pair<int, const char*> kinds[] = {
        {5, "zombieList"}, {6, "stoneList"}, {7, "ghostList"}, {8, "witchList"}, {9, "brideList"}};
    std::vector<std::string> names;
    for (auto [entry, row] : kinds) names.push_back(book->roleNames[std::size_t(entry)]);
    ASSERT_TRUE(m.host->load(scene_number::kHub));
    m.step();
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(
            ui::labelText(m.scene(), std::string("HubCanvas/difficulty/custom/面板/怪物属性/") +
                                         kinds[i].second + "/名称"),
            names[i])
            << kinds[i].second;
}

// The hub's two ways out go behind the fade: back to the main menu, and into a run (through
// the warning when no revive charm is in stock).
TEST(SceneFlow, TheHubLeavesForTheMenuAndForTheRunBehindTheFade) {
    HostRig rig(makeSceneFactory());
    ASSERT_TRUE(rig.host->load(scene_number::kHub));
    rig.step(2);
    ASSERT_TRUE(rig.tap(hub_paths::kBackHome));
    rig.step();
    EXPECT_TRUE(rig.fade().covering());
    EXPECT_EQ(MenuControl1::instance, nullptr);
    rig.stepSeconds(0.55f);
    ASSERT_NE(MenuControl1::instance, nullptr);
    rig.stepSeconds(0.55f);
    EXPECT_FALSE(rig.fade().covering());

    ASSERT_TRUE(rig.tap(main_menu::kStart));
    rig.stepSeconds(1.2f);
    ASSERT_TRUE(rig.tap(hub_paths::kStartGame));
    rig.step(2);
    ASSERT_TRUE(rig.tap(hub_scene_paths::kTipsStart));
    rig.step();
    EXPECT_TRUE(rig.fade().covering());
    rig.stepSeconds(0.55f);
    EXPECT_NE(MenuControl2::instance, nullptr);
}

// Leaving the run for the main menu loads it at once, with no fade.
TEST(SceneFlow, TheRunsWayBackOpensTheMainMenuAtOnce) {
    HostRig rig(makeSceneFactory());
    ASSERT_TRUE(rig.host->load(scene_number::kRun));
    rig.step();
    ASSERT_NE(MenuControl2::instance, nullptr);
    MenuControl2::instance->BackMainMenu();
    rig.step();
    ASSERT_NE(MenuControl1::instance, nullptr);
    EXPECT_FALSE(rig.fade().covering());
}

}  // namespace
}  // namespace lf
