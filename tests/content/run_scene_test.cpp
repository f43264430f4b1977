// The whole run scene, headless: it builds, the clock runs, zombies come and hurt a player
// who stands still (a handful at first, the crowd later), and the autopilot's summary line
// reads the run.
#include "content/run_scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/run_hud.hpp"
#include "content/run_menus.hpp"
#include "content/values/enemy_values.hpp"
#include "content/values/run_layout.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "enemies/enemy_zombie.hpp"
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

// A newcomer meets a handful of zombies before the crowd: with a player who cannot die and
// does not attack (its skill still fights), at most twenty have come after half a minute,
// alive or killed, and many more in the minute after.
TEST(RunScene, TheFirstMinuteBringsAHandfulBeforeTheCrowd) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        test::SceneHarness h{seed};
        h.store.setInt("C_AutoAttack", 0);
        h.build(buildRunScene);
        PlayerController& p = *Globalmanager::player;
        auto come = [&h] {
            return h.scene().countActiveWithTag("Enemy") + Globalmanager::instance->killNumber;
        };
        auto hold = [&](float seconds) {
            for (float t = 0.f; t < seconds; t += 0.25f) {
                p.currentHealth = p.maxHealth = 1e6f;
                p.currentExp = 0.f;  // no level-up pauses the clock
                h.stepSeconds(0.25f);
            }
        };
        hold(8.f);
        EXPECT_EQ(come(), 0) << "a few seconds to look round first";
        hold(22.f);
        const int atHalfMinute = come();
        EXPECT_GE(atHalfMinute, 4);
        EXPECT_LE(atHalfMinute, 20);
        hold(60.f);
        EXPECT_GT(come(), atHalfMinute + 20);
        h.build([](Scene&) {});
        Globalmanager::player = nullptr;
    }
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

    h.tapKey(Key::Pause);
    ASSERT_TRUE(menu.pauseShowing());
    EXPECT_FLOAT_EQ(h.scene().time().timeScale(), 0.f);

    // Down shows the focus on the main action, Down again moves to the next button, Return
    // presses it: the options open over the pause menu.
    h.tapKey(Key::Down);
    auto* ui = ui::UiSystem::find(h.scene());
    ASSERT_TRUE(ui && ui->focusShown());
    EXPECT_EQ(&ui->keyFocus()->gameObject(), h.scene().find(run_menus::kContinue));
    for (int i = 0; i < 3; ++i) h.tapKey(Key::Down);  // 角色属性, (背包 hidden), 设置
    EXPECT_EQ(&ui->keyFocus()->gameObject(), h.scene().find(run_menus::kOpenOption));
    h.tapKey(Key::Confirm);
    ASSERT_TRUE(h.shown(run_menus::kOptions));
    EXPECT_FALSE(menu.pauseShowing());

    // Esc closes the top panel only: the options, then the pause menu, back to play.
    h.tapKey(Key::Pause);
    EXPECT_FALSE(h.shown(run_menus::kOptions));
    EXPECT_TRUE(menu.pauseShowing());
    EXPECT_EQ(&ui->keyFocus()->gameObject(), h.scene().find(run_menus::kOpenOption))
        << "the pause menu gets its focus back";
    h.tapKey(Key::Cancel);  // a pad's B
    EXPECT_FALSE(menu.pauseShowing());
    EXPECT_FLOAT_EQ(h.scene().time().timeScale(), 1.f);
    EXPECT_FALSE(ui->focusShown()) << "no ring in play";
    h.tapKey(Key::Pause);
    EXPECT_TRUE(menu.pauseShowing()) << "and Esc pauses again";
}

// The fastest enemy a run can hold, in the real run scene: walking at a player behind a tree's
// trunk it never passes through the trunk, and walking at a player beyond the fence it never
// leaves the map, though no time-of-impact pass guards either.
TEST(RunScene, TrunksAndFencesHoldEvenTheFastestEnemies) {
    struct Case {
        const char* what;
        bool trunk;
    } cases[] = {{"trunk", true}, {"fence", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::SceneHarness h(13);
        h.build(buildRunScene);
        h.step();
        Globalmanager& gm = *Globalmanager::instance;
        gm.zombieNumMax = gm.witchNumMax = gm.ghostNumMax = gm.stoneNumMax = 0.f;
        gm.brideGeneratingNode = 1e9f;
        PlayerController& p = *Globalmanager::player;
        p.maxHealth = p.currentHealth = 1e9f;
        const Vec2 lift{0.f, enemy_values::kBodyLift};
        GameObject* trunk = nullptr;
        if (GameObject* trees = h.scene().find("Trees"))
            for (Transform* t : trees->transform().children())
                for (Transform* ch : t->children())
                    if (!trunk && ch->gameObject().name() == "trunk") trunk = &ch->gameObject();
        ASSERT_NE(trunk, nullptr);
        const Vec2 trunkAt = trunk->transform().position() + Vec2{0.f, 0.15f};
        const Rect map = run_layout::kMap;
        // Behind the trunk, or beyond the right fence; the walkers start across from it.
        const Vec2 playerAt =
            c.trunk ? trunkAt + Vec2{0.f, 2.5f} - lift : Vec2{map.x + map.w + 5.f, 0.f};
        std::vector<EnemyZombie*> walkers;
        for (int i = 0; i < (c.trunk ? 1 : 8); ++i) {
            GameObject* z = EnemyManagerPool::instance->zombiePool->get();
            ASSERT_NE(z, nullptr);
            Vec2 at = c.trunk ? trunkAt - Vec2{0.f, 2.5f} - lift
                              : Vec2{map.x + map.w - 3.f, -2.f + float(i) * 0.6f};
            z->transform().setPosition(at);
            walkers.push_back(z->getComponent<EnemyZombie>());
        }
        h.step();
        for (EnemyZombie* z : walkers) z->speed = 1e6f;  // any preset's speed, and more
        std::vector<Vec2> last;
        for (EnemyZombie* z : walkers) last.push_back(z->transform().position() + lift);
        for (int step = 0; step < 150; ++step) {
            p.transform().setPosition(playerAt);
            p.currentHealth = 1e9f;
            h.step(1, 0.02f);
            for (std::size_t i = 0; i < walkers.size(); ++i) {
                const Vec2 now = walkers[i]->transform().position() + lift;
                if (c.trunk) {
                    // The nearest the step's path came to the trunk's centre.
                    Vec2 d = now - last[i];
                    float t = d.length() > 0.f ? std::clamp(((trunkAt - last[i]).x * d.x +
                                                             (trunkAt - last[i]).y * d.y) /
                                                                (d.x * d.x + d.y * d.y),
                                                            0.f, 1.f)
                                               : 0.f;
                    ASSERT_GT(Vec2::distance(last[i] + d * t, trunkAt), 0.05f)
                        << "through the trunk at step " << step;
                } else {
                    ASSERT_LT(now.x, map.x + map.w + 0.5f) << "through the fence at step " << step;
                }
                last[i] = now;
            }
        }
        if (!c.trunk) {
            EXPECT_GT(walkers[0]->transform().position().x, map.x + map.w - 1.f)
                << "they did reach the fence";
        }
    }
}

}  // namespace
}  // namespace lf
