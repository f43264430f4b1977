// The developer panel: revealed by holding the run's time compass, opened paused and closed
// to the time scale it found; every button's effect in the run, and in a scene without a
// player, a run manager or a treasure panel the buttons that need them do nothing.
#include "shell/cheater.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../core/run_core_fixture.hpp"
#include "art/ui/ui_kit.hpp"
#include "content/cheater_panel.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "progression/treasure_panel.hpp"

namespace lf {
namespace {

using test::RunCore;

// A run with the developer panel hung on its menu object. Call open() once before anything else:
// the other helpers and the tests reach into the scene it builds.
struct CheaterRun : RunCore {
    void open() {
        // The panel is built in the callback because it needs the run's menu, which is already set
        // when the callback runs. The frame after it lets the new objects run once before a test
        // touches them.
        start(Parts{}, [&](Scene&) { buildRunCheater(menu->gameObject(), *menu); });
        frames(1);
    }
    // Holds the pointer down on the compass for `seconds` of real time.
    void holdCompass(float seconds) {
        Rect r = ui::find<ui::RectTransform>(h.scene(), cheater_panel::kRunReveal)->screenRect();
        Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        // Down and Up carry the same pointer id, so the release ends this very hold. Between them
        // time moves in steps of 0.05 s: a hold of 3.2 s is 64 frames, enough for the reveal to
        // count the time as it passes.
        h.input.pushPointer({PointerEvent::Kind::Down, 0, at});
        h.stepSeconds(seconds, 0.05f);
        h.input.pushPointer({PointerEvent::Kind::Up, 0, at});
        h.step(1, 0.05f);
    }
    // Gives the full path of a panel button from its object name, in the form h.press() takes.
    std::string op(const char* name) {
        return std::string(cheater_panel::kRunPanel) + "/面板/" + name;
    }
};

TEST(Cheater, HoldingTheCompassRevealsTheButtonThatOpensThePanelPaused) {
    CheaterRun run;
    run.open();
    run.holdCompass(1.f);  // a touch, or a short hold, reveals nothing
    EXPECT_FALSE(run.shown(cheater_panel::kRunButton));
    // With the 1 s hold above, this pins the reveal time between 1 s and 3.2 s without naming it.
    run.holdCompass(3.2f);
    ASSERT_TRUE(run.shown(cheater_panel::kRunButton));
    ASSERT_TRUE(run.h.press(cheater_panel::kRunButton));
    EXPECT_TRUE(run.menu->cheaterShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
    ASSERT_TRUE(run.h.press(run.op("CloseCheater")));
    EXPECT_FALSE(run.menu->cheaterShowing());
    EXPECT_FLOAT_EQ(run.timeScale(), 1.f);
    // Opened over the pause menu, closing keeps the game paused.
    run.menu->PauseGame();
    // The pause has already set the time scale to 0, so the panel finds 0 and must give back 0. A
    // close that simply wrote 1 would pass the first half of this test and set the game running
    // under the pause menu here.
    run.menu->OpenCheater();
    run.menu->CloseCheater();
    EXPECT_FLOAT_EQ(run.timeScale(), 0.f);
    run.menu->ContinueGame();
    run.holdCompass(3.2f);  // the same hold hides the button again
    EXPECT_FALSE(run.shown(cheater_panel::kRunButton));
}

TEST(Cheater, EveryButtonOfTheRunDoesWhatItSays) {
    struct Case {
        const char* op;
        // Looks at the run after one press and says whether the effect is there. The wallet starts
        // at 5, so 100005 and 10005 show that the coins are added to what was owned, not written
        // over it.
        std::function<bool(CheaterRun&)> done;
    } cases[] = {
        {"AddCopperCoin", [](CheaterRun& r) { return r.h.store.getInt("CopperCoin") == 100005; }},
        {"AddCoin", [](CheaterRun& r) { return r.h.store.getInt("CopperCoin") == 10005; }},
        {"AddGoldIngot", [](CheaterRun& r) { return r.h.store.getInt("GoldIngot") == 100000; }},
        {"UnlockDifficulty",
         [](CheaterRun& r) {
             return r.h.store.getInt("GameLevelMax") == 10 && r.h.store.getInt("GameLevelEnd") == 1;
         }},
        {"AddExp", [](CheaterRun& r) { return r.player->currentExp == 10000.f; }},
        {"AddHealth",
         [](CheaterRun& r) {
             // The current health must rise along with the maximum; raising the maximum alone
             // would leave the player wounded.
             return r.player->currentHealth == 1100.f && r.player->maxHealth == 1100.f;
         }},
        {"AddAttack", [](CheaterRun& r) { return r.player->attackPower == 100.f; }},
        {"AddDefend", [](CheaterRun& r) { return r.player->defend == 100.f; }},
        {"AddSpeed", [](CheaterRun& r) { return r.player->speed == 1.f; }},
        {"AddLife", [](CheaterRun& r) { return r.player->lifeRecover == 1.f; }},
        {"AddMagicPower", [](CheaterRun& r) { return r.player->magicPower == 100.f; }},
        {"AddAddExp", [](CheaterRun& r) { return r.player->addExp == 1.f; }},
        {"AddAttackSpeed",
         [](CheaterRun& r) {
             // Two fields describe the same thing and must move together: at twice the speed the
             // wait after an attack is 1 / 2 = 0.5.
             return r.player->afterAttackTime == 0.5f && r.player->attackSpeed == 2.f;
         }},
        {"AddAttackRange", [](CheaterRun& r) { return r.player->attackRange == 2.f; }},
        {"AddSuckBlood", [](CheaterRun& r) { return r.player->suckBlood == 100.f; }},
        {"AddAttackDefend", [](CheaterRun& r) { return r.player->attackDefend == 1.f; }},
        {"AddPetAttackSpeed", [](CheaterRun& r) { return r.player->petAttackSpeed == 2.f; }},
        {"AddEnemyGenerateSpeed", [](CheaterRun& r) { return r.gm->enemyGenerateSpeed == 2.f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // A new run for each button, so no effect adds to that of the button before and each
        // expected number can be read by itself.
        CheaterRun run;
        run.h.store.setInt("CopperCoin", 5);
        run.open();
        // Set after open(), so that the 2 expected of AddEnemyGenerateSpeed counts from a known 1,
        // whatever the run began with.
        run.gm->enemyGenerateSpeed = 1.f;
        run.menu->OpenCheater();
        // Counted once the panel is open, so a sound made by opening it is not taken for the
        // button's own. One press must then add exactly one cue.
        int cues = run.h.audio.playCount("MenuAudio");
        ASSERT_TRUE(run.h.press(run.op(c.op)));
        EXPECT_TRUE(c.done(run));
        EXPECT_EQ(run.h.audio.playCount("MenuAudio"), cues + 1);
    }
}

TEST(Cheater, ButtonsWithNothingToReachDoNothingAndTheWalletNeverWraps) {
    test::SceneHarness h;
    // This leaves room for 3647 coins below the largest 32-bit int, while AddCopperCoin gives
    // 100000. The sum has to stop at 2147483647; wrapping round would make it negative.
    h.store.setInt("CopperCoin", 2147480000);
    Cheater* c = nullptr;
    h.build([&](Scene& s) { c = &s.createObject("cheater").addComponent<Cheater>(); });
    h.step(1);
    // The player is a static pointer shared by all tests in the process, so the calls below prove
    // something only if it is really null here.
    ASSERT_EQ(Globalmanager::player, nullptr);
    c->AddTreasure();  // no treasure panel here: nothing owned
    c->AddExp();
    c->AddAttackSpeed();
    c->AddEnemyGenerateSpeed();
    // Asks for the key, not its value: a treasure stored as 0 would also mean that something had
    // been written.
    EXPECT_FALSE(h.store.hasKey("Treasure00"));
    c->AddCopperCoin();
    EXPECT_EQ(h.store.getInt("CopperCoin"), 2147483647);
}

// The hub's panel: revealed by holding the version text, its treasure button owning all five
// and refreshing the treasure panel; no player or spawn buttons there.
TEST(Cheater, TheHubPanelOpensFromTheVersionTextAndOwnsEveryTreasure) {
    test::SceneHarness h;
    GameObject* panel = nullptr;
    GameObject* button = nullptr;
    h.build([&](Scene& s) {
        GameObject& canvas = s.createObject("Hub");
        canvas.addComponent<ui::Canvas>();
        canvas.addComponent<ui::RectTransform>().fill();
        // AddTreasure needs a treasure panel in the scene; without one it gives nothing, as the
        // test before this one shows.
        s.createObject("treasure").addComponent<TreasurePanel>();
        GameObject& version = ui::makeLabel(canvas, "version", "v" LINGFU_VERSION,
                                            {ui::Anchor::BottomRight, {-20, -20}, {200, 48}})
                                  .gameObject();
        // The close action is made before buildCheaterPanel returns, when `panel` is still null.
        // It captures the variable by reference and reads it at the press, when it is set; a copy
        // would keep the null. `panel` and `button` are declared outside the build callback for
        // the same reason: the actions outlive it.
        panel = &buildCheaterPanel(canvas, CheaterPlace::Hub, [&] { panel->setActive(false); });
        button = &buildCheaterButton(canvas, {ui::Anchor::TopLeft, {20, 20}, {92, 64}},
                                     [&] { panel->setActive(true); });
        // Each full hold flips the button, so it must start hidden: had it started visible, the
        // single hold below would hide it and the check after it would fail.
        addRevealSwitch(version, [&] { button->setActive(!button->activeSelf()); });
    });
    h.step(1);
    Rect r = ui::find<ui::RectTransform>(h.scene(), "Hub/version")->screenRect();
    Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    h.input.pushPointer({PointerEvent::Kind::Down, 0, at});
    h.stepSeconds(3.2f, 0.05f);
    h.input.pushPointer({PointerEvent::Kind::Up, 0, at});
    h.step(1);
    ASSERT_TRUE(button->activeInHierarchy());
    ASSERT_TRUE(h.press("Hub/cheaterBtn"));
    ASSERT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(h.scene().find("Hub/cheater/面板/AddExp"), nullptr);
    ASSERT_TRUE(h.press("Hub/cheater/面板/AddTreasure"));
    for (const char* k : {"Treasure00", "Treasure01", "Treasure02", "Treasure03", "Treasure04"})
        EXPECT_EQ(h.store.getInt(k), 1) << k;
    ASSERT_TRUE(h.press("Hub/cheater/面板/CloseCheater"));
    EXPECT_FALSE(panel->activeInHierarchy());
}

}  // namespace
}  // namespace lf
