// The stand-in scene: keys steer the figure through a crowd that really pushes, the banner
// reads in Chinese, and the button plays its click.
#include <gtest/gtest.h>

#include "content/showcase_scene.hpp"
#include "harness/scene_harness.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {
namespace {

TEST(ShowcaseScene, KeysSteerTheFigureThroughACrowdThatKeepsApart) {
    test::SceneHarness h;
    h.build(buildShowcaseScene);
    GameObject* figure = h.scene().find("figure");
    ASSERT_NE(figure, nullptr);
    const Vec2 start = figure->transform().position();
    h.input.setKey(Key::Right, true);
    h.stepSeconds(1.f);
    h.input.setKey(Key::Right, false);
    const Vec2 moved = figure->transform().position();
    EXPECT_GT(moved.x - start.x, 0.5f) << "it walks, shouldering the crowd aside";

    // The crowd drifts onto the figure; bodies stay apart instead of collapsing into a point.
    h.stepSeconds(8.f);
    int overlapping = 0;
    std::vector<Vec2> at;
    for (int i = 0; i < showcase::kCrowd; ++i)
        at.push_back(h.scene().find("crowd" + std::to_string(i))->transform().position());
    for (std::size_t i = 0; i < at.size(); ++i)
        for (std::size_t j = i + 1; j < at.size(); ++j)
            if ((at[i] - at[j]).length() < showcase::kBodyRadius) ++overlapping;
    EXPECT_LT(overlapping, showcase::kCrowd / 20);
}

TEST(ShowcaseScene, TheBannerReadsAndTheButtonClicks) {
    test::SceneHarness h;
    h.build(buildShowcaseScene);
    h.step();
    EXPECT_EQ(h.label("画布/提示/文字"), "天黑了，怪物开始暴躁");
    EXPECT_TRUE(h.press("画布/敲击"));
    h.step();
    EXPECT_EQ(h.audio.playCount("MenuAudio"), 1);
    EXPECT_EQ(h.label("画布/计数"), "敲了 1 下");
}

}  // namespace
}  // namespace lf
