// The harness itself: fixed steps, seeded randomness that repeats, scene loads on request.
#include "harness/scene_harness.hpp"

#include <gtest/gtest.h>

#include "platform/os/random.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {
namespace {

// Walks sideways by a random draw each frame and keeps every draw, so two runs can be compared
// number by number.
class Wanderer : public Behaviour {
public:
    std::vector<float> draws;
    // -1 means no load: frames is already 1 at the first comparison, so it can't match.
    int loadAtFrame = -1;
    int frames = 0;
    void onFrame() override {
        ++frames;
        draws.push_back(random().range(-1.f, 1.f));
        transform().setPosition(transform().position() +
                                Vec2{draws.back(), 0.f} * time().deltaTime());
        if (frames == loadAtFrame) services().loadScene(3);
    }
};

std::vector<float> runWith(std::uint64_t seed) {
    test::SceneHarness h(seed);
    Wanderer* w = nullptr;
    h.build([&](Scene& s) { w = &s.createObject("w").addComponent<Wanderer>(); });
    h.step(120);
    // Returned as a copy, since h and the scene that owns w end with this function.
    return w->draws;
}

TEST(SceneHarness, TheSameSeedRepeatsTheRunAndAnotherSeedDoesNot) {
    auto a = runWith(7), b = runWith(7), c = runWith(8);
    // One draw per step also shows that onFrame ran exactly once in each of the 120 frames.
    ASSERT_EQ(a.size(), 120u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(SceneHarness, StepsSecondsOfTimeAndReplacesTheSceneWhenAsked) {
    test::SceneHarness h;
    Wanderer* w = nullptr;
    int rebuilt = -1;
    h.build([&](Scene& s) {
        w = &s.createObject("w").addComponent<Wanderer>();
        w->loadAtFrame = 90;
    });
    h.onLoadScene([&](Scene& s, int n) {
        rebuilt = n;
        s.createObject("fresh");
    });
    h.stepSeconds(1.f);
    EXPECT_EQ(w->frames, 60);
    EXPECT_NEAR(h.scene().time().time(), 1.0, 1e-3);
    // Thirty more frames bring w to frame 90, where it asks for scene 3. The scene is replaced as
    // that frame ends, so w dangles from here on and must not be read.
    h.stepSeconds(0.5f);
    EXPECT_EQ(rebuilt, 3);
    EXPECT_EQ(h.lastSceneRequest(), 3);
    EXPECT_NE(h.scene().find("fresh"), nullptr);
    EXPECT_EQ(h.scene().find("w"), nullptr);
}

}  // namespace
}  // namespace lf
