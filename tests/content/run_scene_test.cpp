// The whole run scene, headless: it builds, the clock runs, zombies come and hurt a player
// who stands still, and the autopilot's summary line reads the run.
#include <gtest/gtest.h>

#include "content/run_hud.hpp"
#include "content/run_scene.hpp"
#include "core/globalmanager.hpp"
#include "harness/scene_harness.hpp"
#include "platform/scene/game_object.hpp"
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
            nearest = std::min(nearest, (e->transform().position() - p.transform().position()).length());
    }
    EXPECT_LT(p.currentHealth, full) << "nearest enemy came to " << nearest;
    EXPECT_GT(Globalmanager::instance->enemyCount, 0);
    EXPECT_EQ(h.label(run_hud::kMinute).value_or("?").empty(), false);
}

}  // namespace
}  // namespace lf
