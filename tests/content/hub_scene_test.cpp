// The hub as a player meets it: which scene each number opens, the start of a run with and
// without a revive charm, every panel's button and close, the treasures on screen, the run
// that never has a treasure the player does not own; and the layout at 1920x1080 and on a
// tall phone: no two controls overlap and no text is cut off.
#include "content/hub_scene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/hub_panels.hpp"
#include "content/main_menu_scene.hpp"
#include "content/run_menus.hpp"
#include "content/run_scene.hpp"
#include "content/scenes.hpp"
#include "content/values/shell_values.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "harness/hub_harness.hpp"
#include "harness/layout_check.hpp"
#include "platform/os/log.hpp"
#include "platform/render/null_render_backend.hpp"
#include "platform/render/text_lines.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/store/sqlite_pref_store.hpp"
#include "platform/store_temp_dir.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui.hpp"
#include "player/player_controller.hpp"
#include "progression/treasure_display.hpp"
#include "progression/treasure_panel.hpp"
#include "shell/select_role_menu.hpp"

namespace lf {
namespace {

using test::checkLayout;
using test::HubHarness;
namespace tr = treasure_paths;
namespace paths = hub_scene_paths;

// Asks the real factory for scenes 2 and 3 and tells them apart by the hub's canvas. Scene 3 must
// also carry a menu control whose way back is scene 1, so a finished run passes through the main
// menu instead of jumping to the hub.
TEST(HubScene, SceneTwoIsTheHubAndTheRunGoesBackToTheMainMenu) {
    SceneFactory factory = makeSceneFactory();
    for (int index : {2, 3}) {
        SCOPED_TRACE(index);
        test::SceneHarness h;
        HubHarness::silentClips(h);
        Services sv = h.services();
        // Declared after the harness and the services, so the scene is destroyed first, while what
        // it was built with still exists.
        auto scene = factory(index, sv);
        bool hub = ui::findObject(*scene, hub_paths::kCanvas) != nullptr;
        EXPECT_EQ(hub, index == 2);
        if (index == 3) {
            ASSERT_NE(MenuControl2::instance, nullptr);
            EXPECT_EQ(MenuControl2::instance->mainMenuScene, 1) << "back to the main menu";
        }
    }
}

// Takes both ways out of the question: closing it leaves the player in the hub, and its start
// button begins the run anyway. A last scene request of -1 means that no scene has been asked for.
TEST(HubScene, StartingWithoutAReviveCharmAsksFirst) {
    HubHarness hub;
    hub.start();
    ASSERT_TRUE(hub.tap(hub_paths::kStartGame));  // a finger on the button
    EXPECT_TRUE(hub.shown(hub_paths::kRebornNumTips));
    // Time passes before the check, so a request delayed by a fade would have a chance to show up.
    hub.h.stepSeconds(1.f);
    EXPECT_EQ(hub.h.lastSceneRequest(), -1) << "the run does not start";

    ASSERT_TRUE(hub.press(paths::kTipsClose));
    EXPECT_FALSE(hub.shown(hub_paths::kRebornNumTips));

    // Asks a second time, which also shows that the closed question can come back.
    hub.press(hub_paths::kStartGame);
    ASSERT_TRUE(hub.press(paths::kTipsStart));
    EXPECT_TRUE(hub.h.fade.covering());
    // The cover goes up at once, but the request for scene 3 is only expected after the fade has
    // run.
    hub.h.stepSeconds(shell_values::kFadeSeconds);
    EXPECT_EQ(hub.h.lastSceneRequest(), 3);
}

// With one charm in the store the question is skipped, and the only wait left is the fade: no
// request right after the press, scene 3 once the fade is over.
TEST(HubScene, WithACharmTheRunStartsAfterTheFade) {
    HubHarness hub;
    hub.h.store.setInt("RebornNum", 1);
    hub.start();
    ASSERT_TRUE(hub.press(hub_paths::kStartGame));
    EXPECT_FALSE(hub.shown(hub_paths::kRebornNumTips));
    EXPECT_EQ(hub.h.lastSceneRequest(), -1);
    hub.h.stepSeconds(shell_values::kFadeSeconds);
    EXPECT_EQ(hub.h.lastSceneRequest(), 3);
    // Without a charm, a press that got through would open the question. Emptying the store first
    // makes the hidden question proof that the cover took the tap.
    hub.h.store.setInt("RebornNum", 0);
    hub.tap(hub_paths::kStartGame);
    EXPECT_FALSE(hub.shown(hub_paths::kRebornNumTips)) << "the cover takes every press";
}

// Each case gets its own hub, so a panel left open or a sound played by one case cannot affect the
// next.
TEST(HubScene, EachButtonOpensItsPanelAndItsCloseHidesIt) {
    struct Case {
        const char* button;
        const char* panel;
        // True for the panels whose opening method also closes them when called again. The other
        // three are not tested for that.
        bool secondPressCloses;
    } cases[] = {
        {hub_paths::kOpenFlair, hub_paths::kTechnology, false},
        {hub_paths::kOpenShop, hub_paths::kShop, false},
        {hub_paths::kOpenTreasure, hub_paths::kTreasure, true},
        {hub_paths::kOpenDifficulty, hub_paths::kDifficulty, false},
        {hub_paths::kOpenTask, hub_paths::kTask, true},
        {hub_paths::kOpenPrize, hub_paths::kPrize, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        HubHarness hub;
        hub.start();
        EXPECT_FALSE(hub.shown(c.panel));
        ASSERT_TRUE(hub.press(c.button));
        EXPECT_TRUE(hub.shown(c.panel));
        EXPECT_GE(hub.h.audio.playCount("MenuAudio"), 1);
        // A tap on the hub's button must not reach it through the open panel; for a toggling panel
        // it would close what was just opened.
        hub.tap(c.button);
        EXPECT_TRUE(hub.shown(c.panel)) << "the open panel covers the hub's buttons";
        ASSERT_TRUE(hub.pressIn(c.panel, hub_paths::kClose));
        EXPECT_FALSE(hub.shown(c.panel));
        if (c.secondPressCloses) {
            SelectRoleMenu& menu = *SelectRoleMenu::instance;
            hub.press(c.button);
            ASSERT_TRUE(hub.shown(c.panel));
            // The menu is called directly because the open panel covers the button. The
            // comparisons are between pointers, not text, and hold because the table was filled
            // from these same constants.
            if (c.panel == hub_paths::kTreasure) menu.OpenTreasure();
            if (c.panel == hub_paths::kTask) menu.OpenTask();
            if (c.panel == hub_paths::kPrize) menu.OpenPrize();
            EXPECT_FALSE(hub.shown(c.panel));
        }
    }
}

// The whole loop as a new player meets it: the hub starts a run (anyway, without a charm),
// the run ends, its settlement pays copper and "返回主页" goes back through the main menu to
// the hub, whose wallet shows it.
TEST(HubScene, ARunStartedFromTheHubComesBackToItWithItsCopper) {
    HubHarness hub;
    // Each scene request builds the real scene, so the test crosses the same chain of scenes as
    // the player. Any number other than the run's or the main menu's builds the hub.
    hub.h.onLoadScene([](Scene& s, int n) {
        if (n == scene_number::kRun)
            buildRunScene(s);
        else if (n == scene_number::kMainMenu)
            buildMainMenuScene(s);
        else
            buildHubScene(s);
    });
    hub.start();
    hub.press(hub_paths::kStartGame);
    // The new save holds no charm, so the question stands between the button and the run.
    hub.press(paths::kTipsStart);
    // The extra tenth of a second carries the clock past the end of the fade, so the run is loaded
    // before the checks.
    hub.h.stepSeconds(shell_values::kFadeSeconds + 0.1f);
    ASSERT_EQ(hub.h.lastSceneRequest(), scene_number::kRun);
    ASSERT_NE(Globalmanager::player, nullptr) << "the run is on";
    hub.h.stepSeconds(3.f);
    Globalmanager::instance->killNumber = 300;  // the settlement pays by kills and time
    // Emptying the health is enough to end the run; the frames that follow notice it and play the
    // death through to the settlement.
    Globalmanager::player->currentHealth = 0.f;
    hub.h.stepSeconds(2.5f);  // the death clip, then the settlement
    ASSERT_TRUE(MenuControl2::instance && MenuControl2::instance->settlementShowing());
    // Read while the settlement is still up. The hub's label must later show this same amount, so
    // the copper has to survive two scene changes.
    int paid = hub.copper();
    EXPECT_GT(paid, 0);
    ASSERT_TRUE(hub.press(run_menus::kSettlementBack));
    hub.h.step(2);
    EXPECT_EQ(hub.h.lastSceneRequest(), scene_number::kMainMenu);
    ASSERT_TRUE(hub.press(main_menu::kStart));
    hub.h.stepSeconds(shell_values::kFadeSeconds + 0.1f);
    EXPECT_EQ(hub.h.lastSceneRequest(), scene_number::kHub);
    ASSERT_NE(ui::findObject(hub.h.scene(), hub_paths::kCanvas), nullptr) << "back in the hub";
    EXPECT_EQ(hub.label(paths::kCopper), std::to_string(paid));
}

// What the player buys is on disk when the hub is left: a second launch on the same save
// file finds the talent, the goods, the role and the treasure.
TEST(HubScene, PurchasesSurviveARestart) {
    // Declared outside the block, so the folder and the save file outlive the first launch.
    test::StoreTempDir dir;
    const std::string path = dir.file("save.db");
    {
        test::SceneHarness h;
        HubHarness::silentClips(h);
        SqlitePrefStore store(path, h.log);
        store.setInt("CopperCoin", 100000);
        store.setInt("GoldIngot", 10);
        Services sv = h.services();
        // Points the scene at the file store instead of the harness's own; the other services stay
        // the harness's.
        sv.store = &store;
        auto s = std::make_unique<Scene>(sv);
        s->build([&] { buildHubScene(*s); });
        // The harness does not drive this scene, so the test runs the frame itself: the UI takes
        // the input first, then the scene advances by a sixtieth of a second, and the input's
        // frame is ended last.
        auto frame = [&] {
            ui::update(*s, h.input, {1920.f, 1080.f});
            s->frame(1.f / 60.f);
            h.input.endFrame();
        };
        auto press = [&](const std::string& button) {
            EXPECT_TRUE(ui::pressButton(*s, button)) << button;
            frame();
        };
        frame();
        frame();
        press(hub_paths::kOpenFlair);
        // No tile is pressed first, so the level goes to the talent selected when the panel opens:
        // health, as T_HealthLevel shows below.
        press(HubHarness::join(hub_paths::kTechnology, talent_paths::kAddLevel));
        press(HubHarness::join(hub_paths::kTechnology, hub_paths::kClose));
        press(hub_paths::kOpenShop);
        press(HubHarness::join(hub_paths::kShop, std::string(shop_paths::kShelf) + "/Good3/Buy"));
        press(HubHarness::join(hub_paths::kShop, std::string(shop_paths::kShelf) + "/Good7/Buy"));
        // The last purchase leaves a message open, which is closed before the shop itself.
        press(HubHarness::join(hub_paths::kShop, shop_paths::kTipsClose));
        press(HubHarness::join(hub_paths::kShop, hub_paths::kClose));
        // Toggle 1 is the second role. Roles are counted from 0 in the Role key, but their unlock
        // keys are numbered from 1, so unlocking it leaves Role at 1 and sets Role2.
        ASSERT_TRUE(ui::setToggle(*s, paths::kRoleToggle[1], true));
        frame();
        press(paths::kUnlockBtn);
        // The scene goes before the store it points to, and the end of the block then destroys the
        // store before the file is opened again.
        s.reset();
    }
    Log log{false};
    // A new store on the same path has nothing in memory from the first launch, so the values
    // below can only come from the file.
    SqlitePrefStore again(path, log);
    EXPECT_EQ(again.getInt("T_HealthLevel"), 1);
    EXPECT_EQ(again.getInt("T_HealthNum"), 20);
    EXPECT_EQ(again.getInt("T_CoinCount"), 2500);
    EXPECT_EQ(again.getInt("BreadNum"), 1);
    EXPECT_EQ(again.getInt("Treasure01"), 1);
    EXPECT_EQ(again.getInt("GoldIngot"), 0);
    EXPECT_EQ(again.getInt("Role"), 1);
    EXPECT_EQ(again.getInt("Role2"), 1);
    // The copper spent is 13000 in all, which leaves 87000. The first term is the talent's 2500,
    // the same figure as T_CoinCount; the ten ingots are used up as well.
    EXPECT_EQ(again.getInt("CopperCoin"), 100000 - 2500 - 500 - 10000);
}

// Helpers for the treasure list. entry() returns a path inside the treasure panel, so it goes to
// pressIn or shownIn, or is joined to the panel first.
struct TreasureHub : HubHarness {
    std::string entry(int id) {
        return std::string(tr::kContent) + "/Treasure" + std::to_string(id);
    }
    void open() {
        press(hub_paths::kOpenTreasure);
        h.step();  // the list lays itself out
    }
};

// Treasures 0 and 3 are owned and 1 is not, so the list has to leave a gap. The test then follows
// treasure 3 through selecting, equipping, unequipping and equipping again, with the message
// checked at each change.
TEST(HubScene, TheTreasurePanelListsOwnedTreasuresAndEquipsThem) {
    TreasureHub hub;
    hub.h.store.setInt("Treasure00", 1);
    hub.h.store.setInt("Treasure03", 1);
    hub.start();
    // The fallback of -1 tells a missing key from the stored 999, which means that nothing is
    // equipped.
    EXPECT_EQ(hub.h.store.getInt("Treasure", -1), 999) << "created before any run";
    EXPECT_EQ(hub.label(paths::kTreasureInfo), " 无 ");
    EXPECT_FALSE(hub.shown(paths::kTreasureImage));

    hub.open();
    const char* panel = hub_paths::kTreasure;
    EXPECT_TRUE(hub.shownIn(panel, hub.entry(0)));
    EXPECT_TRUE(hub.shownIn(panel, hub.entry(3)));
    EXPECT_FALSE(hub.shownIn(panel, hub.entry(1)));
    ASSERT_TRUE(hub.pressIn(panel, hub.entry(3)));
    EXPECT_EQ(hub.labelIn(panel, tr::kName), "聚灵葫芦");

    // Selecting and equipping are separate steps with separate marks: the press on the entry sets
    // only the first, and the equip button adds the second.
    EXPECT_TRUE(hub.shownIn(panel, hub.entry(3) + "/选中"));
    EXPECT_FALSE(hub.shownIn(panel, hub.entry(3) + "/已装备"));
    ASSERT_TRUE(hub.pressIn(panel, tr::kEquip));
    EXPECT_EQ(hub.h.store.getInt("Treasure"), 3);
    EXPECT_TRUE(hub.shownIn(panel, hub.entry(3) + "/已装备"));
    EXPECT_FALSE(hub.shownIn(panel, hub.entry(0) + "/已装备"));
    EXPECT_TRUE(hub.shownIn(panel, tr::kTips));
    EXPECT_EQ(hub.labelIn(panel, tr::kTipsInfo), "你已装备聚灵葫芦");
    // The tap aims at treasure 0, so the name would change if it got through. Treasure 3 stays
    // selected, and the later call to EnterTreasure relies on that.
    hub.tap(HubHarness::join(panel, hub.entry(0)));
    EXPECT_EQ(hub.labelIn(panel, tr::kName), "聚灵葫芦") << "the message covers the list";
    ASSERT_TRUE(hub.pressIn(panel, tr::kTipsClose));
    EXPECT_FALSE(hub.shownIn(panel, tr::kTips));
    hub.pressIn(panel, tr::kUnequip);
    EXPECT_TRUE(hub.shownIn(panel, tr::kTips));
    EXPECT_EQ(hub.labelIn(panel, tr::kTipsInfo), "你已卸下秘宝");
    auto* p = TreasurePanel::instance;
    ASSERT_NE(p, nullptr);
    // A second action shows its message; it never hides the one it just set.
    p->EnterTreasure();  // equip again while the message is open
    EXPECT_TRUE(hub.shownIn(panel, tr::kTips));
    EXPECT_EQ(hub.labelIn(panel, tr::kTipsInfo), "你已装备聚灵葫芦");
    EXPECT_EQ(hub.h.store.getInt("Treasure"), 3);
    // The hub's own picture and text are read one frame later. With a treasure equipped the
    // picture shows and the text is a blank, where it said 无 before.
    hub.h.step();
    EXPECT_TRUE(hub.shown(paths::kTreasureImage));
    EXPECT_EQ(hub.label(paths::kTreasureInfo), " ");
}

// The list has to be brought up to date at each opening, not just when the hub is built. The
// notice for an empty list must give way as soon as there is one entry.
TEST(HubScene, ATreasureWonWhileTheHubIsOpenIsListedAtTheNextOpening) {
    TreasureHub hub;
    hub.start();
    hub.open();
    EXPECT_FALSE(hub.shownIn(hub_paths::kTreasure, hub.entry(4)));
    EXPECT_TRUE(hub.shownIn(hub_paths::kTreasure, "面板/列表底/空"));
    hub.pressIn(hub_paths::kTreasure, hub_paths::kClose);
    hub.h.store.setInt("Treasure04", 1);  // the prize draw's win
    hub.open();
    EXPECT_TRUE(hub.shownIn(hub_paths::kTreasure, hub.entry(4)));
    EXPECT_FALSE(hub.shownIn(hub_paths::kTreasure, "面板/列表底/空"));
}

// Covers a missing key, an equipped treasure that is not owned, one equipped while another is
// owned, and proper ownership. In the last case, owning treasure 1 does not equip it: 999 stays
// 999.
TEST(HubScene, ARunNeverStartsWithATreasureThePlayerDoesNotOwn) {
    struct Case {
        int equipped;  // -1: no key
        int owned;     // -1: none
        int inForce;
    } cases[] = {{-1, -1, 999}, {0, -1, 999}, {3, 2, 999}, {3, 3, 3}, {0, 0, 0}, {999, 1, 999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.equipped) + " owning " + std::to_string(c.owned));
        test::SceneHarness run;
        HubHarness::silentClips(run);
        // A negative number leaves the key out altogether, which is a different start from storing
        // 999.
        if (c.equipped >= 0) run.store.setInt("Treasure", c.equipped);
        if (c.owned >= 0) run.store.setInt("Treasure0" + std::to_string(c.owned), 1);
        run.build([](Scene& s) { buildRunScene(s); });
        run.step();
        EXPECT_EQ(run.store.getInt("Treasure", -1), c.inForce);
        // Swaps the run for an empty scene while the harness and its store are still alive.
        run.build([](Scene&) {});
    }
}

// ---- Layout ------------------------------------------------------------------------------

TEST(HubLayout, NothingOverlapsAndNoTextIsCutOffOnAWideOrATallScreen) {
    for (Vec2 window : {Vec2{1920.f, 1080.f}, Vec2{2400.f, 1080.f}}) {
        SCOPED_TRACE(window.x);
        // The hub is checked once for each of the four roles, since the chosen role is part of
        // what it shows.
        for (int role = 0; role < 4; ++role) {
            SCOPED_TRACE(role);
            HubHarness hub(window);
            hub.h.store.setInt("Role", role);
            // With a treasure equipped, its picture takes part in the layout too.
            hub.h.store.setInt("Treasure", 1);
            hub.h.store.setInt("Treasure01", 1);
            hub.start();
            checkLayout(*ui::findObject(hub.h.scene(), hub_paths::kCanvas));
        }
        // Pairs of button and panel. Each pair gets a fresh hub below, because an open panel
        // covers the buttons of the others.
        const char* opened[][2] = {
            {hub_paths::kOpenDifficulty, hub_paths::kDifficulty},
            {hub_paths::kOpenTask, hub_paths::kTask},
            {hub_paths::kOpenPrize, hub_paths::kPrize},
            {hub_paths::kOpenFlair, hub_paths::kTechnology},
            {hub_paths::kOpenShop, hub_paths::kShop},
            {hub_paths::kOpenTreasure, hub_paths::kTreasure},
        };
        for (auto [button, panel] : opened) {
            SCOPED_TRACE(panel);
            HubHarness hub(window);
            // Owning all five treasures fills the list, so the entries 0 to 4 pressed further down
            // exist.
            for (int t = 0; t < 5; ++t) hub.h.store.setInt("Treasure0" + std::to_string(t), 1);
            hub.h.store.setInt("T_SuckBloodLevel", 5);
            hub.h.store.setFloat("T_SuckBloodNum", 1.f);
            hub.start();
            hub.press(button);
            hub.h.step();
            GameObject& root = *ui::findObject(hub.h.scene(), panel);
            checkLayout(root);
            // Every talent, every good, every treasure shown with its text.
            if (panel == hub_paths::kTechnology) {
                // Tiles are numbered from 1, while goods and treasures count from 0. The layout is
                // checked again after each press because the text shown changes with the
                // selection.
                for (int n = 1; n <= 12; ++n) {
                    hub.pressIn(panel,
                                std::string(talent_paths::kTiles) + "/Tile" + std::to_string(n));
                    checkLayout(root);
                }
            } else if (panel == hub_paths::kShop) {
                for (int n = 0; n < 9; ++n) {
                    hub.pressIn(panel,
                                std::string(shop_paths::kShelf) + "/Good" + std::to_string(n));
                    checkLayout(root);
                }
                // This purchase brings up the shop's message, which is checked from its own root.
                hub.pressIn(panel, std::string(shop_paths::kShelf) + "/Good8/Buy");
                checkLayout(
                    *ui::findObject(hub.h.scene(), HubHarness::join(panel, shop_paths::kTips)));
            } else {
                // Also reached by the difficulty, task and prize panels, so the result of the
                // press is not asserted here.
                for (int n = 0; n < 5; ++n) {
                    hub.pressIn(panel, std::string(tr::kContent) + "/Treasure" + std::to_string(n));
                    checkLayout(root);
                }
            }
        }
        // No charm is stored, so the start button brings up the question, the one panel missing
        // from the table above.
        HubHarness hub(window);
        hub.start();
        hub.press(hub_paths::kStartGame);
        checkLayout(*ui::findObject(hub.h.scene(), hub_paths::kRebornNumTips));
    }
}

}  // namespace
}  // namespace lf
