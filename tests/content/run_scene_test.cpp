// The whole run scene, headless: it builds, the clock runs, zombies come and hurt a player
// who stands still, and the autopilot's summary line reads the run.
#include "content/run_scene.hpp"

#include <gtest/gtest.h>

#include "content/run_hud.hpp"
#include "content/run_menus.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "harness/scene_harness.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/player_controller.hpp"

namespace lf {
namespace {

TEST(RunScene, ZombiesComeForAPlayerWhoStandsStill) {
    test::SceneHarness h(11);
    h.build(buildRunScene);
    ASSERT_NE(Globalmanager::player, nullptr);
    PlayerController& p = *Globalmanager::player;
    h.step();
    const float full = p.currentHealth;
    ASSERT_GT(full, 0.f);
    float nearest = 1e9f;
    for (int second = 0; second < 60 && p.currentHealth == full; ++second) {
        h.stepSeconds(1.f);
        std::vector<GameObject*> enemies;
        h.scene().findAllWithTag("Enemy", enemies);
        for (GameObject* e : enemies)
            nearest =
                std::min(nearest, (e->transform().position() - p.transform().position()).length());
    }
    EXPECT_LT(p.currentHealth, full) << "nearest enemy came to " << nearest;
    EXPECT_GT(Globalmanager::instance->enemyCount, 0);
    EXPECT_EQ(h.label(run_hud::kMinute).value_or("?").empty(), false);
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

// Restarting from the settlement builds a fresh run: every manager found anew, the clock
// back at zero, a new player at full health, and the run plays on.
TEST(RunScene, RestartFromTheSettlementStartsAFreshRun) {
    test::SceneHarness h(12);
    h.build(buildRunScene);
    h.onLoadScene([](Scene& s, int) { buildRunScene(s); });
    h.stepSeconds(3.f);
    PlayerController* first = Globalmanager::player;
    ASSERT_NE(first, nullptr);
    first->currentHealth = 0.f;
    h.stepSeconds(2.5f);  // the death clip, then the settlement
    ASSERT_TRUE(MenuControl2::instance && MenuControl2::instance->settlementShowing());
    ASSERT_TRUE(h.press(run_menus::kSettlementRestart));
    h.step(2);
    ASSERT_NE(Globalmanager::player, nullptr);
    ASSERT_NE(Globalmanager::instance, nullptr);
    EXPECT_FALSE(MenuControl2::instance->settlementShowing());
    EXPECT_EQ(Globalmanager::instance->minute, 0);
    EXPECT_FLOAT_EQ(h.scene().time().timeScale(), 1.f);
    PlayerController& p = *Globalmanager::player;
    EXPECT_FLOAT_EQ(p.currentHealth, p.maxHealth);
    h.stepSeconds(5.5f);
    EXPECT_EQ(Globalmanager::instance->second, 5) << "the new clock runs";
}

}  // namespace
}  // namespace lf

namespace lf {
namespace {

// Presses key for one frame and lets it go the next.
void tapKey(test::SceneHarness& h, Key k) {
    h.input.setKey(k, true);
    h.step();
    h.input.setKey(k, false);
    h.step();
}

bool shown(test::SceneHarness& h, const char* path) {
    GameObject* o = h.scene().find(path);
    return o && o->activeInHierarchy();
}

// Esc opens the pause menu in play and closes the panel on top; the arrows walk the focus
// over the panels and stay the player's while the run is played.
TEST(RunScene, EscAndTheArrowsServeThePauseMenuAndItsPanels) {
    test::SceneHarness h(13);
    h.build(buildRunScene);
    h.stepSeconds(1.f);
    PlayerController& p = *Globalmanager::player;
    MenuControl2& menu = *MenuControl2::instance;

    // In play the arrows move the player.
    const Vec2 start = p.transform().position();
    h.input.setKey(Key::Right, true);
    h.stepSeconds(0.5f);
    h.input.setKey(Key::Right, false);
    h.step();
    EXPECT_GT(p.transform().position().x, start.x + 0.1f);
    EXPECT_FALSE(menu.pauseShowing());

    tapKey(h, Key::Pause);
    ASSERT_TRUE(menu.pauseShowing());
    EXPECT_FLOAT_EQ(h.scene().time().timeScale(), 0.f);

    // Down shows the focus on the main action, Down again moves to the next button, Return
    // presses it: the options open over the pause menu.
    tapKey(h, Key::Down);
    auto* ui = ui::UiSystem::find(h.scene());
    ASSERT_TRUE(ui && ui->focusShown());
    EXPECT_EQ(&ui->keyFocus()->gameObject(), h.scene().find(run_menus::kContinue));
    for (int i = 0; i < 3; ++i) tapKey(h, Key::Down);  // 角色属性, (背包 hidden), 设置
    EXPECT_EQ(&ui->keyFocus()->gameObject(), h.scene().find(run_menus::kOpenOption));
    tapKey(h, Key::Confirm);
    ASSERT_TRUE(shown(h, run_menus::kOptions));
    EXPECT_FALSE(menu.pauseShowing());

    // Esc closes the top panel only: the options, then the pause menu, back to play.
    tapKey(h, Key::Pause);
    EXPECT_FALSE(shown(h, run_menus::kOptions));
    EXPECT_TRUE(menu.pauseShowing());
    EXPECT_EQ(&ui->keyFocus()->gameObject(), h.scene().find(run_menus::kOpenOption))
        << "the pause menu gets its focus back";
    tapKey(h, Key::Cancel);  // a pad's B
    EXPECT_FALSE(menu.pauseShowing());
    EXPECT_FLOAT_EQ(h.scene().time().timeScale(), 1.f);
    EXPECT_FALSE(ui->focusShown()) << "no ring in play";
    tapKey(h, Key::Pause);
    EXPECT_TRUE(menu.pauseShowing()) << "and Esc pauses again";
}

}  // namespace
}  // namespace lf
