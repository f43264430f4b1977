/*
 * Drives a small three-state animator through a real scene, frame by frame, and checks its state,
 * its parameters and the clip events it fires. The fixture puts a listener and an animator on one
 * object; the events of a clip reach the listener through operations registered under the same
 * names. Time comes from the scene's frames, so a test sets parameters first and then runs frames
 * to see their effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/scene/scene.hpp"

namespace lf {
namespace {

// An enemy-like machine: walk loops; hurt is a trigger; death is a bool with an end event.
std::shared_ptr<AnimatorController> enemyMachine() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"hurt", AnimParameter::Kind::Trigger}, {"death", AnimParameter::Kind::Bool}};
    c->states = {{"walk", 0.5f, true, 1.f, {{0.25f, "Step"}}},
                 {"hurt", 0.2f, false, 1.f, {}},
                 {"death", 0.4f, false, 1.f, {{0.4f, "Died"}}}};
    c->transitions = {{"", "death", {{"death", AnimCondition::Kind::IfTrue}}},
                      {"walk", "hurt", {{"hurt", AnimCondition::Kind::Trigger}}},
                      {"hurt", "walk", {}, true, 1.f}};
    return c;
}

struct Listener : Behaviour {
    int steps = 0, deaths = 0;
    void onCreate() override {
        registerOperation("Step", [this] { ++steps; });
        registerOperation("Died", [this] { ++deaths; });
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    // The order of these members matters: the object comes from the scene and both components from
    // the object, and members are initialised in the order they are declared.
    Scene scene{Services{}};
    GameObject& o = scene.createObject("enemy");
    Listener& l = o.addComponent<Listener>();
    Animator& a = o.addComponent<Animator>();
    void SetUp() override { a.setController(enemyMachine()); }
    void frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) scene.frame(dt);
    }
};

TEST_F(AnimatorTest, LoopingClipFiresItsEventOncePerPass) {
    // The event sits at 0.25 s of the clip, so it is due at 0.25 s and at 0.75 s.
    frames(20);  // 1 s = two passes of 0.5 s
    EXPECT_EQ(l.steps, 2);
    EXPECT_EQ(a.stateName(), "walk");
}

TEST_F(AnimatorTest, TriggerIsConsumedAndExitTimeReturns) {
    a.setTrigger("hurt");
    frames(1);
    EXPECT_EQ(a.stateName(), "hurt");
    EXPECT_FALSE(a.getBool("hurt"));
    frames(4);  // 0.2 s clip played to its end
    EXPECT_EQ(a.stateName(), "walk");
}

TEST_F(AnimatorTest, EndEventOfANonLoopingClipFiresOnce) {
    a.setBool("death", true);
    // 1.5 s against a clip of 0.4 s whose event lies exactly at its end: it must not be missed
    // there, nor fire again while the state is held.
    frames(30);
    EXPECT_EQ(a.stateName(), "death");
    EXPECT_EQ(l.deaths, 1);
}

TEST_F(AnimatorTest, ReactivationStartsFromTheDefaults) {
    a.setBool("death", true);
    frames(2);
    o.setActive(false);
    o.setActive(true);
    // No frame has run since the object came back, so the reset must already show here.
    EXPECT_EQ(a.stateName(), "walk");
    EXPECT_FALSE(a.getBool("death"));
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZero) {
    scene.time().setTimeScale(0.f);
    // At normal speed these 2 s would be four passes and four steps.
    frames(40);
    EXPECT_EQ(l.steps, 0);
    EXPECT_FLOAT_EQ(a.stateTime(), 0.f);
}

}  // namespace
}  // namespace lf
