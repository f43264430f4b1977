// Steady play allocates nothing: a run with a crowd pressing on the player (attacks,
// hits, floating numbers, deaths and respawns from the pools) takes no heap memory per
// frame once the pools and buffers have grown to the crowd.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "alloc_counter.hpp"
#include "content/run_scene.hpp"
#include "core/globalmanager.hpp"
#include "crowd_rings.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "enemies/enemy_zombie.hpp"
#include "harness/scene_harness.hpp"
#include "platform/pool/reuse_pool.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_controller.hpp"

namespace lf {
namespace {

constexpr int kCrowd = 300;
constexpr int kWarmupFrames = 900;  // the crowd reaches the player, pools and buffers fill
constexpr int kSteadyFrames = 600;

TEST(SteadyPlay, ACrowdsFramesAllocateNothingAfterWarmUp) {
    test::SceneHarness h(5);
    // The player only stands in the crowd: with auto-attack it would soon have cut it down.
    h.store.setInt("C_AutoAttack", 0);
    h.build(buildRunScene);
    h.step();
    Globalmanager& gm = *Globalmanager::instance;
    // The test's own crowd, whatever the run's tuning: the pressing settles within the warm-up.
    support::holdCrowdTuning(gm, kCrowd);
    PlayerController& player = *Globalmanager::player;
    player.maxHealth = player.currentHealth = 1e9f;
    auto& pool = *EnemyManagerPool::instance->zombiePool;
    for (Vec2 at : support::crowdPositions(kCrowd)) {
        GameObject* z = pool.get();
        z->transform().setPosition(player.transform().position() + at);
        if (auto* e = z->getComponent<EnemyZombie>()) e->ReuseStats();
        gm.zombieNum += 1;
    }
    // The player cannot die and gains no experience, so no level-up pauses the crowd. The
    // recording audio device keeps every sound for tests to read: emptied each frame, it
    // keeps its room, so only the game's own allocations count.
    auto holdStill = [&] {
        player.currentHealth = 1e9f;
        player.currentExp = 0.f;
        h.audio.clearEvents();
    };
    for (int i = 0; i < kWarmupFrames; ++i) {
        holdStill();
        h.step();
    }
    ASSERT_GT(h.scene().countActiveWithTag("Enemy"), kCrowd / 2) << "the crowd must be there";

    std::array<std::uint64_t, kSteadyFrames> perFrame{};
    for (int i = 0; i < kSteadyFrames; ++i) {
        holdStill();
        const std::uint64_t before = support::allocationCount();
        h.step();
        perFrame[i] = support::allocationCount() - before;
    }
    std::uint64_t total = 0;
    int firstFrame = -1;
    for (int i = 0; i < kSteadyFrames; ++i) {
        total += perFrame[i];
        if (perFrame[i] && firstFrame < 0) firstFrame = i;
    }
    EXPECT_EQ(total, 0u) << "first allocating steady frame: " << firstFrame << " ("
                         << (firstFrame < 0 ? 0 : perFrame[firstFrame]) << " allocations)";
}

}  // namespace
}  // namespace lf
