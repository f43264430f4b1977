// The start scene, the main menu with each of its panels and the handbook, drawn for real
// (SDL software renderer off screen, CJK font) at 1920x1080 and on a tall phone (2400x1080):
// written as PNGs to look at, and checked for what must show whole and apart.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "art/sprite_bank.hpp"
#include "content/continue_offer_panel.hpp"
#include "content/handbook_panel.hpp"
#include "content/main_menu_scene.hpp"
#include "content/scenes.hpp"
#include "content/start_scene.hpp"
#include "core/run_snapshot.hpp"
#include "look_host.hpp"
#include "platform/app/scene_host.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/store/save_notes.hpp"
#include "platform/store/store_report.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "shell/anti_cheat_system.hpp"
#include "shell/run_keeper.hpp"
#include "shell/save_notice.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {
namespace {

using test::outPath;
using test::Shot;

// Drives whole scenes through a host opened at the width given as the test parameter. A test loads
// a scene, steps a few frames so that the layout stands, opens what it needs with a button press
// or setActive, and only then measures. Two kinds of check are made: screen rectangles, for being
// on screen and apart, and pixels of the drawn shot, for colours and for a backing that hides the
// menu. Saved state goes into store or notes before host->load, because the menu is judged a few
// frames after it loads.
class MenuLook : public ::testing::TestWithParam<int>, protected test::LookHost {
protected:
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so close()
    // also runs after an open() that failed.
    void SetUp() override { ASSERT_TRUE(open(GetParam())) << SDL_GetError(); }
    void TearDown() override { close(); }
    // Wholly on screen.
    void expectOnScreen(const std::string& path) {
        Rect r = screen(path);
        // An empty rectangle at the origin would pass the four edge checks below, so the width has
        // to be tested as well.
        EXPECT_GT(r.w, 10.f) << path;
        EXPECT_GE(r.x, 0.f) << path;
        EXPECT_GE(r.y, 0.f) << path;
        EXPECT_LE(r.x + r.w, float(width)) << path;
        // The height is a constant because the test parameter varies the width alone.
        EXPECT_LE(r.y + r.h, 1080.f) << path;
    }
};

using test::overlaps;

TEST_P(MenuLook, TheStartSceneShowsTheTitleOverTheVillageAndTheButtonUnderTheFullBar) {
    ASSERT_TRUE(host->load(scene_number::kStart));
    // Far more frames than the two or three the menu gets after a load, so that the shot shows the
    // state in the test's name, with the bar full and the button up.
    frames(130);
    Shot shot = draw("start_scene");
    // Screen rectangles are used below as pixel areas of the shot, which holds only if the shot is
    // as wide as the host's screen.
    ASSERT_EQ(shot.w, width);
    expectOnScreen(start_scene::kStartButton);
    expectOnScreen(start_scene::kProgressBar);
    expectOnScreen(start_scene::kProgressText);
    EXPECT_FALSE(overlaps(screen(start_scene::kStartButton), screen(start_scene::kProgressBar)));
    EXPECT_FALSE(overlaps(screen(start_scene::kProgressText), screen(start_scene::kProgressBar)));
    // The title's ink stands out of its pale wash.
    Rect title = screen(std::string(start_scene::kCanvas) + "/标题/灵符");
    EXPECT_GT(shot.count(title, {20, 14, 10, 255}, 30), 4000);
    // The button's gold face reads "开始游戏" in ink.
    EXPECT_GT(shot.count(screen(start_scene::kStartButton), {214, 168, 82, 255}, 40), 4000);
}

TEST_P(MenuLook, TheMainMenuAndEachPanelFitTheScreen) {
    ASSERT_TRUE(host->load(scene_number::kMainMenu));
    frames(3);
    draw("main_menu");
    const char* buttons[] = {main_menu::kStart, main_menu::kHandbook, main_menu::kAchievement,
                             main_menu::kGift,  main_menu::kOption,   main_menu::kAbout,
                             main_menu::kExit};
    for (const char* b : buttons) expectOnScreen(b);
    // Seven buttons give 42 ordered pairs, so each pair is tested both ways round. The inequality
    // compares pointers taken from the one array, which is enough to leave out a button against
    // itself.
    for (const char* a : buttons)
        for (const char* b : buttons)
            if (a != b) {
                EXPECT_FALSE(overlaps(screen(a), screen(b))) << a << " / " << b;
            }

    // The button opens the panel, root is the object that is measured and later hidden, and name
    // labels both the trace and the PNG.
    struct Panel {
        const char* button;
        const char* root;
        const char* name;
    };
    const Panel panels[] = {
        {main_menu::kOption, main_menu::kOptionPanel, "options"},
        {main_menu::kAchievement, main_menu::kAchievementPanel, "achievements"},
        {main_menu::kGift, main_menu::kGiftPanel, "gift"},
        {main_menu::kAbout, main_menu::kAboutPanel, "about"},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.name);
        // Fatal, since without the press the checks below would measure a panel that was not
        // opened.
        ASSERT_TRUE(ui::pressButton(scene(), p.button));
        frames(2);
        draw(std::string("menu_") + p.name);
        expectOnScreen(std::string(p.root) + "/面板");
        EXPECT_EQ(seeThrough(std::string(p.root) + "/面板"), 0) << "the menu shows through";
        // Hidden by hand before the next round; otherwise this panel would still be up in the next
        // one's picture.
        ui::findObject(scene(), p.root)->setActive(false);
        frames(1);
    }
    // No button in the table leads to this panel, so it is switched on directly.
    ui::findObject(scene(), main_menu::kCheatPanel)->setActive(true);
    frames(2);
    draw("menu_cheat");
    expectOnScreen(std::string(main_menu::kCheatPanel) + "/面板");
    EXPECT_EQ(seeThrough(std::string(main_menu::kCheatPanel) + "/面板"), 0);
}

// A run left unfinished: the offer over the menu, then the line for one that cannot be used.
TEST_P(MenuLook, TheOfferOfAnUnfinishedRunFitsTheScreen) {
    RunSnapshot run;
    readRunChoices(store, run);
    run.minute = 12;
    run.second = 7;
    run.killNumber = 356;
    run.coinsDue = 1083;
    run.player.level = 18;
    // The key comes from the same store that receives the run, and is made there if missing, so
    // the run is encoded under the key the store holds when the menu loads.
    store.setString(kKeptRunKey,
                    encodeRunSnapshot(run, *AntiCheatSystem::SaveKeyMadeIfMissing(store)));
    const std::string root = main_menu::kContinuePanel;
    const std::string yes = root + "/" + continue_offer::kContinue;
    const std::string no = root + "/" + continue_offer::kDiscard;
    // The first pass loads the menu with the good run. The end of that pass overwrites the kept
    // run with a damaged one, which the second pass finds when it loads the menu again. The names
    // serve the trace and the PNG and choose nothing.
    for (const char* name : {"menu_continue", "menu_continue_damaged"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(host->load(scene_number::kMainMenu));
        frames(3);
        draw(name);
        expectOnScreen(root + "/面板");
        Rect text = screen(root + "/" + continue_offer::kText);
        // The scene itself tells which form of the offer is up: with the continue button active
        // both choices must fit and stand apart, otherwise the close button is checked in their
        // place.
        if (ui::findObject(scene(), yes)->activeInHierarchy()) {
            expectOnScreen(yes);
            expectOnScreen(no);
            EXPECT_FALSE(overlaps(screen(yes), screen(no)));
            EXPECT_FALSE(overlaps(screen(yes), text));
        } else {
            expectOnScreen(root + "/" + continue_offer::kClose);
            EXPECT_FALSE(overlaps(screen(root + "/" + continue_offer::kClose), text));
        }
        store.setString(kKeptRunKey, "lfrun 1 1 00000000 00");  // damaged for the next start
    }
}

// The longest thing the board says: an older copy restored, with the folder a player's
// save lives in.
TEST_P(MenuLook, TheSaveNoticeShowsItsLinesWholeOverTheMenu) {
    StoreReport r;
    r.kind = StoreReport::Kind::Restored;
    // A path without spaces gives the text no gap between words to wrap at, which makes it a hard
    // case for the width of the box.
    r.setAside = "/home/player/.local/share/lingfu/lingfu/lingfu.db.corrupt-20261224-190102";
    r.backup = 2;
    r.backupTime = {2026, 12, 24, 18, 5, 0};
    r.backupsRejected = 1;
    // Posted before the load, so that the notice is already waiting when the menu starts.
    notes.post(saveNoticeLine(r));
    ASSERT_TRUE(host->load(scene_number::kMainMenu));
    frames(3);
    draw("menu_save_notice");
    const std::string box = std::string(main_menu::kSaveNoticePanel) + "/面板";
    expectOnScreen(box);
    expectOnScreen(main_menu::kSaveNoticeClose);
    EXPECT_FALSE(overlaps(screen(main_menu::kSaveNoticeText), screen(main_menu::kSaveNoticeClose)));
}

TEST_P(MenuLook, TheHandbookShowsEachFigureLargeOnPaperBesideItsText) {
    ASSERT_TRUE(host->load(scene_number::kMainMenu));
    frames(2);
    ASSERT_TRUE(ui::pressButton(scene(), main_menu::kHandbook));
    frames(3);
    const std::string root = std::string(main_menu::kHandbookPanel) + "/";
    struct Shown {
        const char* button;
        const char* name;
    };
    // Paths are relative to the handbook's root. The role entries stand first because the loop
    // switches to the enemy tab and has no step that goes back.
    const Shown entries[] = {{"面板/rolePanel/role1", "handbook_role1"},
                             {"面板/rolePanel/role3", "handbook_role3"},
                             {"面板/enemyPanel/role6", "handbook_zombie"},
                             {"面板/enemyPanel/role9", "handbook_witch"},
                             {"面板/enemyPanel/role10", "handbook_bride"}};
    for (const Shown& e : entries) {
        SCOPED_TRACE(e.name);
        // The tab is chosen by the entry's path: "面板/enemyPanel/role6" contains "enemy" and gets
        // the tab pressed first, while "面板/rolePanel/role1" does not. The extra frame lets the
        // switch take effect before the entry is pressed.
        if (std::string(e.button).find("enemy") != std::string::npos) {
            ui::pressButton(scene(), root + handbook_panel::kEnemyTab);
            frames(1);
        }
        ASSERT_TRUE(ui::pressButton(scene(), root + e.button));
        frames(2);
        Shot shot = draw(e.name);
        expectOnScreen(root + "面板");
        Rect stage = screen(root + "面板/展台");
        Rect text = screen(root + handbook_panel::kInfo);
        EXPECT_FALSE(overlaps(stage, text));
        EXPECT_FALSE(overlaps(stage, screen(root + handbook_panel::kRolePanel)));
        // The figure's dark outline on the paper: a figure is drawn, not an empty page.
        EXPECT_GT(shot.count(stage, {30, 25, 20, 255}, 30), 1500);
    }
    // Once after the loop is enough, as each entry is shown inside this same panel.
    EXPECT_EQ(seeThrough(root + "面板"), 0) << "the menu shows through";
}

// The width becomes the last part of the test's name. gtest wants these suffixes unique and made
// of letters, digits or underscores, which a plain number meets.
INSTANTIATE_TEST_SUITE_P(Screens, MenuLook, ::testing::Values(1920, 2400),
                         [](const auto& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace lf
