// The main menu after a run was left unfinished, through the real scenes and taps: the offer
// says what the run had reached, "继续上局" goes back into it through the fade, "放弃" forgets
// it, and a kept run that cannot be used is forgotten with one line.
#include <gtest/gtest.h>

#include <string>

#include "content/continue_offer_panel.hpp"
#include "content/main_menu_scene.hpp"
#include "content/run_menus.hpp"
#include "content/scenes.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "core/run_bounds.hpp"
#include "host_rig.hpp"
#include "player/player_controller.hpp"
#include "shell/menu_control1.hpp"
#include "shell/run_keeper.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {
namespace {

const std::string kPanel = main_menu::kContinuePanel;
const std::string kContinue = kPanel + "/" + continue_offer::kContinue;
const std::string kDiscard = kPanel + "/" + continue_offer::kDiscard;
const std::string kClose = kPanel + "/" + continue_offer::kClose;
const std::string kText = kPanel + "/" + continue_offer::kText;

struct Launch : test::HostRig {
    Launch() : HostRig(makeSceneFactory()) {}
    // A run left at 5:30 with 44 kills at level 6, the game then gone without a word.
    void leaveARun() {
        ASSERT_TRUE(host->load(scene_number::kRun));
        step(3);
        Globalmanager::instance->minute = 5;
        Globalmanager::instance->second = 30;
        Globalmanager::instance->killNumber = 44;
        Globalmanager::player->level = 6;
        const run_bounds::CurvePoint at = run_bounds::curveAt(6);
        Globalmanager::player->upExp = at.upExp;
        Globalmanager::player->maxExp = float(at.minMaxExp);
        input.noteAppEvent(AppEvent::Background);
        step();
        ASSERT_TRUE(store.hasKey(kKeptRunKey));
    }
    // The next start, at the main menu.
    void startAgain() {
        ASSERT_TRUE(host->load(scene_number::kMainMenu));
        step(2);
    }
    bool shown(const std::string& path) {
        GameObject* o = ui::findObject(scene(), path);
        return o && o->activeInHierarchy();
    }
    bool press(const std::string& path) {
        if (!tap(path)) return false;
        step();
        return true;
    }
};

TEST(ContinueOffer, ContinuingGoesBackIntoTheRunWhereItStood) {
    Launch game;
    game.leaveARun();
    game.startAgain();
    ASSERT_TRUE(game.shown(kPanel));
    const std::string text = ui::labelText(game.scene(), kText).value_or("");
    for (const char* part : {"正一道长", "6级", "5:30", "斩妖 44", "铜钱 374"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    EXPECT_TRUE(game.log.contains("an unfinished run is offered"));
    // The offer is answered first: the menu under it takes no taps.
    EXPECT_TRUE(game.tap(main_menu::kStart));
    game.stepSeconds(1.5f);
    EXPECT_TRUE(MenuControl1::instance != nullptr) << "still in the main menu";

    ASSERT_TRUE(game.press(kContinue));
    game.stepSeconds(1.5f);  // the fade, the continued run built behind it
    ASSERT_NE(Globalmanager::instance, nullptr);
    EXPECT_EQ(Globalmanager::instance->minute, 5);
    EXPECT_EQ(Globalmanager::instance->second, 30);
    EXPECT_EQ(Globalmanager::instance->killNumber, 44);
    EXPECT_EQ(Globalmanager::player->level, 6);
    EXPECT_TRUE(MenuControl2::instance->pauseShowing());
    EXPECT_TRUE(game.store.hasKey(kKeptRunKey)) << "still kept until the run ends";
}

TEST(ContinueOffer, GivingUpForgetsTheRunAndFreesTheMenu) {
    Launch game;
    game.leaveARun();
    game.startAgain();
    ASSERT_TRUE(game.press(kDiscard));
    EXPECT_FALSE(game.shown(kPanel));
    EXPECT_FALSE(game.store.hasKey(kKeptRunKey));
    game.startAgain();
    EXPECT_FALSE(game.shown(kPanel)) << "asked once";
    ASSERT_TRUE(game.press(main_menu::kStart));
    game.stepSeconds(1.5f);
    EXPECT_EQ(MenuControl1::instance, nullptr) << "on to the hub";
}

TEST(ContinueOffer, AKeptRunThatCannotBeUsedIsForgottenWithOneLine) {
    struct Case {
        const char* what;
        void (*spoil)(MemoryPrefStore&);
        const char* line;
    };
    const Case cases[] = {
        {"garbage", [](MemoryPrefStore& s) { s.setString(kKeptRunKey, "lfrun 1 324 zz"); },
         kKeptRunDamagedLine},
        {"a byte changed",
         [](MemoryPrefStore& s) {
             std::string t = s.getString(kKeptRunKey);
             t[t.size() / 2] = t[t.size() / 2] == 'a' ? 'b' : 'a';
             s.setString(kKeptRunKey, t);
         },
         kKeptRunDamagedLine},
        {"a number in its place", [](MemoryPrefStore& s) { s.setInt(kKeptRunKey, 7); },
         kKeptRunDamagedLine},
        {"another role since",
         [](MemoryPrefStore& s) { s.setInt("Role", 3), s.setInt("Role4", 1); },
         kKeptRunOtherChoicesLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch game;
        game.leaveARun();
        c.spoil(game.store);
        game.startAgain();
        EXPECT_FALSE(game.store.hasKey(kKeptRunKey));
        ASSERT_TRUE(game.shown(kPanel));
        EXPECT_FALSE(game.shown(kContinue));
        EXPECT_EQ(ui::labelText(game.scene(), kText), c.line);
        ASSERT_TRUE(game.press(kClose));
        EXPECT_FALSE(game.shown(kPanel));
    }
    Launch game;  // nothing kept: nothing shown
    game.startAgain();
    EXPECT_FALSE(game.shown(kPanel));
}

}  // namespace
}  // namespace lf
