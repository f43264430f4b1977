// Where scenes' seeds come from: a given seed for every scene, or seeds drawn from the
// launch's entropy that differ from scene to scene and from launch to launch.
#include "platform/os/launch_seeds.hpp"

#include <gtest/gtest.h>

#include <set>

#include "platform/os/entropy.hpp"

namespace lf {
namespace {

TEST(LaunchSeeds, AGivenSeedIsEveryScenesSeed) {
    for (std::uint64_t given : {std::uint64_t(0), std::uint64_t(1), ~std::uint64_t(0)}) {
        LaunchSeeds seeds(given);
        EXPECT_TRUE(seeds.fixed());
        for (int scene = 0; scene < 5; ++scene) EXPECT_EQ(seeds.next(), given) << scene;
    }
}

TEST(LaunchSeeds, WithoutOneEachSceneAndEachLaunchDrawsItsOwn) {
    // 2^32 - 1 seeds to draw from: a repeat among these few would all but never happen.
    std::set<std::uint64_t> seen;
    for (int launch = 0; launch < 4; ++launch) {
        LaunchSeeds seeds(std::nullopt);
        EXPECT_FALSE(seeds.fixed());
        for (int scene = 0; scene < 8; ++scene) {
            const std::uint64_t s = seeds.next();
            EXPECT_GT(s, 0u);
            EXPECT_LE(s, 0xffffffffu) << "short enough to read off the screen";
            seen.insert(s);
        }
    }
    EXPECT_EQ(seen.size(), 32u);
    EXPECT_NE(entropySeed(), entropySeed());
}

}  // namespace
}  // namespace lf
