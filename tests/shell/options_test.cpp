// The two options panels: the volume sliders store E_Audio and B_Audio and set the voices,
// the run's panel switches the read-outs and auto-attack (both for the next runs too), the main
// menu's panel wipes every saved value after its confirmation.
#include <gtest/gtest.h>

#include "../core/run_core_fixture.hpp"
#include "content/options_panel.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/ui.hpp"
#include "platform/ui/ui_system.hpp"
#include "shell/options1.hpp"
#include "shell/options2.hpp"
#include "shell/update_ctrl.hpp"

namespace lf {
namespace {

using test::RunCore;

// Only the music volume is stored beforehand, so one slider is checked against a saved value and
// the other against the fallback of 1.
TEST(Options2, SlidersShowTheStoredVolumesAndStoreWhatTheyAreMovedTo) {
    RunCore run;
    run.h.store.setFloat("B_Audio", 0.4f);
    run.start();
    run.frames(1);
    // The panel is opened from a paused run, and the frame that follows lets it take up the stored
    // values before the sliders are read.
    run.menu->PauseGame();
    run.menu->OpenOption();
    run.frames(1);
    auto* effects = ui::find<ui::Slider>(run.h.scene(), run_menus::kEffectsSlider);
    auto* music = ui::find<ui::Slider>(run.h.scene(), run_menus::kMusicSlider);
    EXPECT_FLOAT_EQ(effects->value(), 1.f);
    EXPECT_FLOAT_EQ(music->value(), 0.4f);
    EXPECT_FALSE(run.h.store.hasKey("E_Audio"));  // showing a value writes nothing

    ASSERT_TRUE(ui::setSlider(run.h.scene(), run_menus::kEffectsSlider, 0.3f));
    // The fallback of 1 differs from the 0.3 just set, so a move that was not stored would fail
    // here.
    EXPECT_FLOAT_EQ(run.h.store.getFloat("E_Audio", 1.f), 0.3f);
    EXPECT_FLOAT_EQ(run.audio->attackSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(run.audio->bellSource->volume(), 0.3f);
    // The effects slider must leave the music alone: it still plays at the 0.4 stored before the
    // start. The last check below asks the same the other way round, with effects staying at 0.3
    // after music goes to 0.7.
    EXPECT_FLOAT_EQ(run.audio->sceneBgmSource->volume(), 0.4f);
    ASSERT_TRUE(ui::setSlider(run.h.scene(), run_menus::kMusicSlider, 0.7f));
    EXPECT_FLOAT_EQ(run.h.store.getFloat("B_Audio", 1.f), 0.7f);
    EXPECT_FLOAT_EQ(run.audio->sceneBgmSource->volume(), 0.7f);
    EXPECT_FLOAT_EQ(run.audio->attackSource->volume(), 0.3f);
}

TEST(Options2, TheReadoutSwitchIsStoredForTheNextRun) {
    // Carries the choice out of the first run, whose store is gone once the block below ends.
    int stored = 0;
    {
        RunCore run;
        run.start();
        run.frames(1);
        run.menu->PauseGame();
        run.menu->OpenOption();
        run.frames(1);
        EXPECT_EQ(run.h.label(run_menus::kTestText), "显示参数");
        ASSERT_TRUE(run.h.press(run_menus::kTestSwitch));
        EXPECT_TRUE(run.gm->fpsNumDisplay->activeSelf());
        EXPECT_TRUE(run.gm->enemyNumDisplay->activeSelf());
        // The label names what the next press will do, not the present state: with the read-outs
        // on it offers to close them.
        EXPECT_EQ(run.h.label(run_menus::kTestText), "关闭参数");
        EXPECT_EQ(run.h.store.getInt("TestSwitch", 0), 1);
        stored = run.h.store.getInt("TestSwitch", 0);
    }

    RunCore next;
    // Put in the store before start(), so the read-outs are already on after the first frame, with
    // no press in this run.
    next.h.store.setInt("TestSwitch", stored);
    next.start();
    next.frames(1);
    EXPECT_TRUE(next.gm->fpsNumDisplay->activeSelf());
    next.menu->OpenOption();
    next.frames(1);
    EXPECT_EQ(next.h.label(run_menus::kTestText), "关闭参数");
    ASSERT_TRUE(next.h.press(run_menus::kTestSwitch));
    EXPECT_FALSE(next.gm->fpsNumDisplay->activeSelf());
    EXPECT_EQ(next.h.label(run_menus::kTestText), "显示参数");
    // Read with a fallback of 1, so the 0 proves that switching off was written and not just left
    // absent.
    EXPECT_EQ(next.h.store.getInt("TestSwitch", 1), 0);
}

// Auto-attack starts on; the switch names what it will do next, and the choice starts the
// next run (the store holds it as a comfort setting).
TEST(Options2, AutoAttackStartsOnAndTheSwitchIsRememberedForTheNextRun) {
    // All the entries are carried over, not one key, so the next run starts from the whole save
    // the first one left.
    std::vector<PrefEntry> save;
    {
        RunCore run;
        run.start();
        EXPECT_TRUE(run.gm->isAutoAttack);
        run.menu->OpenOption();
        run.frames(1);
        EXPECT_EQ(run.h.label(run_menus::kAutoText), "取消自动");
        ASSERT_TRUE(run.h.press(run_menus::kAutoAttack));
        EXPECT_FALSE(run.gm->isAutoAttack);
        EXPECT_EQ(run.h.label(run_menus::kAutoText), "自动攻击");
        // The fallback of -1 tells a stored 0 (off) from a key that was never written.
        EXPECT_EQ(run.h.store.getInt("C_AutoAttack", -1), 0);
        save = run.h.store.entries();
    }

    RunCore next;
    next.h.store.setMany(save);
    next.start();
    EXPECT_FALSE(next.gm->isAutoAttack);
    next.frames(1);
    EXPECT_FALSE(next.player->attackBtn);  // nothing presses attack for the player
    next.menu->OpenOption();
    next.frames(1);
    EXPECT_EQ(next.h.label(run_menus::kAutoText), "自动攻击");
    ASSERT_TRUE(next.h.press(run_menus::kAutoAttack));
    EXPECT_TRUE(next.gm->isAutoAttack);
    EXPECT_EQ(next.h.label(run_menus::kAutoText), "取消自动");
    EXPECT_EQ(next.h.store.getInt("C_AutoAttack", -1), 1);
}

// The main menu's options panel alone on a bare canvas, opened over a store that already holds
// volumes, coins and a game mode for the wipe to delete.
struct MenuOptions {
    RunCore run;
    // Both point into the scene held by run and are set while start() builds it, so they must not
    // be used after run is gone.
    Options1* options = nullptr;
    GameObject* panel = nullptr;
    std::string path(const char* below) { return std::string("MainMenu/optionsPanel/") + below; }

    MenuOptions() {
        // The two volumes differ from each other and from the fallback of 1, so swapped keys or an
        // unread store would show up in the slider checks.
        run.h.store.setFloat("E_Audio", 0.2f);
        run.h.store.setFloat("B_Audio", 0.5f);
        run.h.store.setInt("CopperCoin", 3000);
        run.h.store.setString("GameMode01", "{}");
        run.start({.player = false, .hud = false, .menus = false, .sky = false}, [this](Scene& s) {
            // The canvas name is the first part of every path that path() builds; renaming it here
            // alone would break the lookups.
            GameObject& canvas = s.createObject("MainMenu");
            canvas.addComponent<ui::Canvas>();
            canvas.addComponent<ui::RectTransform>().fill();
            options = &buildOptionsPanel(canvas);
            panel = &options->gameObject();
        });
        // No menu is built here to open the panel, so it is switched on by hand and given a frame
        // before the tests use it.
        panel->setActive(true);
        run.frames(1);
    }
};

TEST(Options1, SlidersStartFromTheStoreAndStoreTheirMoves) {
    MenuOptions m;
    EXPECT_FLOAT_EQ(m.options->E_audioSlider->value(), 0.2f);
    EXPECT_FLOAT_EQ(m.options->B_audioSlider->value(), 0.5f);
    ASSERT_TRUE(ui::setSlider(m.run.h.scene(), m.path(options_panel::kMusicSlider), 0.9f));
    EXPECT_FLOAT_EQ(m.run.h.store.getFloat("B_Audio", 1.f), 0.9f);
    EXPECT_FLOAT_EQ(m.run.audio->sceneBgmSource->volume(), 0.9f);
    ASSERT_TRUE(ui::setSlider(m.run.h.scene(), m.path(options_panel::kEffectsSlider), 0.1f));
    EXPECT_FLOAT_EQ(m.run.h.store.getFloat("E_Audio", 1.f), 0.1f);
    EXPECT_FLOAT_EQ(m.run.audio->goodsSource->volume(), 0.1f);
}

TEST(Options1, TheWipeAsksFirstThenDeletesEverythingAndSaysSo) {
    MenuOptions m;
    Scene& s = m.run.h.scene();
    ASSERT_TRUE(m.run.h.press(m.path(options_panel::kDeleteButton)));
    ASSERT_TRUE(m.run.shown(m.path(options_panel::kConfirmWindow).c_str()));
    ASSERT_TRUE(m.run.h.press(m.path(options_panel::kConfirmNo)));
    EXPECT_FALSE(m.run.shown(m.path(options_panel::kConfirmWindow).c_str()));
    // Answering no closes the window and leaves the 3000 coins from the setup in place.
    EXPECT_EQ(m.run.h.store.getInt("CopperCoin", 0), 3000);

    ASSERT_TRUE(m.run.h.press(m.path(options_panel::kDeleteButton)));
    ASSERT_TRUE(m.run.h.press(m.path(options_panel::kConfirmYes)));
    // Everything is gone but the layout version, which marks the empty save as migrated.
    auto left = m.run.h.store.entries();
    // An assert, not an expect, because the next line reads the first entry and needs it to exist.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].key, "Version");
    EXPECT_EQ(m.run.h.store.getInt("Version"), UpdateCtrl::kCurrentVersion);
    // The open panel and the voices follow the wipe at once: the sliders go from 0.2 and 0.5 to 1,
    // the volume used when nothing is stored.
    EXPECT_FLOAT_EQ(m.options->E_audioSlider->value(), 1.f);
    EXPECT_FLOAT_EQ(m.options->B_audioSlider->value(), 1.f);
    EXPECT_FLOAT_EQ(m.run.audio->menuSource->volume(), 1.f);
    EXPECT_FLOAT_EQ(m.run.audio->sceneBgmSource->volume(), 1.f);
    EXPECT_FALSE(m.run.shown(m.path(options_panel::kConfirmWindow).c_str()));
    EXPECT_TRUE(m.run.shown(m.path(options_panel::kWipedMessage).c_str()));
    ASSERT_TRUE(m.run.h.press(m.path(options_panel::kWipedOk)));
    EXPECT_FALSE(m.run.shown(m.path(options_panel::kWipedMessage).c_str()));
    (void)s;
}

// From the keys the wipe's question starts on keeping the save: Return there, or Esc,
// keeps everything.
TEST(Options1, FromTheKeysTheWipeStartsOnKeepingTheSave) {
    MenuOptions m;
    // Holds the key for one frame and releases it for another, so each tap is a fresh press, even
    // of the same key twice.
    auto tap = [&m](Key k) {
        m.run.h.input.setKey(k, true);
        m.run.frames(1);
        m.run.h.input.setKey(k, false);
        m.run.frames(1);
    };
    // Both answers run on one panel: each must close the window and keep the coins, which leaves
    // the next round the same starting point.
    for (Key answer : {Key::Confirm, Key::Pause}) {
        ASSERT_TRUE(m.run.h.press(m.path(options_panel::kDeleteButton)));
        m.run.frames(1);
        ASSERT_TRUE(m.run.shown(m.path(options_panel::kConfirmWindow).c_str()));
        // The first Down brings up the key focus, which must land on the button that closes the
        // window, so that a hasty Confirm cannot wipe the save.
        tap(Key::Down);
        ui::UiSystem* ui = ui::UiSystem::find(m.run.h.scene());
        ASSERT_TRUE(ui && ui->focusShown());
        EXPECT_EQ(ui->keyFocus()->gameObject().name(), "CloseConfirmWindow");
        tap(answer);
        EXPECT_FALSE(m.run.shown(m.path(options_panel::kConfirmWindow).c_str()));
        EXPECT_EQ(m.run.h.store.getInt("CopperCoin", 0), 3000);
    }
}

}  // namespace
}  // namespace lf
