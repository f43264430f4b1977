// The small pieces the scenes share: the button that plays an animation once and comes back
// at its end, the death animation of everything carrying a tag, and the frame rate setting.
#include <gtest/gtest.h>

#include <memory>

#include "core/play_animation.hpp"
#include "harness/scene_harness.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "services/frame_rate_manager.hpp"
#include "shell/video_ctrl.hpp"

namespace lf {
namespace {

// idle until anim01, then a one-second clip that calls OpenBtn near its end and returns to idle.
std::shared_ptr<AnimatorController> buttonClip() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {animBool("anim01")};
    AnimState play = animState("play", 1.f, false);
    play.events = {{0.9f, "OpenBtn"}};
    c->states = {animState("idle", 1.f, true), play};
    // The way back to idle has no condition, so it does not wait for anim01 to go false. If anim01
    // were still true on arrival, idle would start the clip again.
    c->transitions = {animTransition("idle", "play", {{"anim01", AnimCondition::Kind::IfTrue}}),
                      animTransition("play", "idle", {}, true)};
    return c;
}

TEST(VideoCtrl, ThePressPlaysOnceHidingTheButtonUntilTheEndAndThenPlaysAgain) {
    test::SceneHarness h;
    VideoCtrl* video = nullptr;
    GameObject* button = nullptr;
    h.build([&](Scene& s) {
        GameObject& o = s.createObject("video");
        o.addComponent<Animator>().setController(buttonClip());
        video = &o.addComponent<VideoCtrl>();
        // The button is a separate object from the one carrying the Animator, so hiding it leaves
        // the clip running to the event that brings it back.
        button = &s.createObject("btn1");
        video->btn1 = button;
    });
    h.step();
    // The second round starts from whatever the first left behind, so it passes only if both the
    // button and the state machine are back where they began.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        video->Anim01();
        EXPECT_FALSE(button->activeSelf());
        h.stepSeconds(0.5f);
        EXPECT_TRUE(video->anim->isInState("play"));
        EXPECT_FALSE(button->activeSelf());
        // 0.5 s + 0.6 s = 1.1 s since the press, past both the event at 0.9 s and the clip's end
        // at 1 s.
        h.stepSeconds(0.6f);
        EXPECT_TRUE(button->activeSelf());
        h.step(2);
        EXPECT_TRUE(video->anim->isInState("idle"));
    }
}

TEST(PlayAnimation, EveryActiveObjectWithTheTagAndAStateMachineIsToldToDie) {
    test::SceneHarness h;
    Animator *a = nullptr, *hidden = nullptr, *other = nullptr;
    h.build([&](Scene& s) {
        auto make = [&](const char* name, const char* tag) {
            GameObject& o = s.createObject(name);
            o.setTag(tag);
            auto& anim = o.addComponent<Animator>();
            auto c = std::make_shared<AnimatorController>();
            // No transition reads death, so the bool shows directly whether the call reached this
            // animator.
            c->parameters = {animBool("death")};
            c->states = {animState("walk", 1.f, true)};
            anim.setController(c);
            return &anim;
        };
        a = make("zombie", "Enemy");
        hidden = make("pooled", "Enemy");
        other = make("player", "Player");
        // Tagged but without an Animator: the call has to pass over it and still reach the others.
        s.createObject("no machine").setTag("Enemy");
        hidden->gameObject().setActive(false);
    });
    PlayAnimation::PlayAnimationByTag(h.scene(), "Enemy");
    EXPECT_TRUE(a->getBool("death"));
    EXPECT_FALSE(other->getBool("death"));
    hidden->gameObject().setActive(true);  // reactivating resets the machine anyway
    EXPECT_FALSE(hidden->getBool("death"));
}

// The rate outlives a scene, so this test relies on 120 being in force when it starts.
TEST(FrameRateManager, TheRateIsAskedAtCreationAndAChangeHoldsForLaterScenes) {
    test::SceneHarness h;
    h.build([](Scene& s) { s.createObject("m").addComponent<FrameRateManager>(); });
    EXPECT_EQ(h.scene().time().targetFrameRate, 120);
    FrameRateManager::SetFrameRate(60);
    EXPECT_EQ(h.scene().time().targetFrameRate, 60);
    // A new scene with a new manager: 60 can only come from state kept outside the scene, and
    // creation must not put 120 back.
    h.build([](Scene& s) { s.createObject("m").addComponent<FrameRateManager>(); });
    EXPECT_EQ(h.scene().time().targetFrameRate, 60);
    // Puts back the shared rate, since later tests in the same process may expect 120.
    FrameRateManager::SetFrameRate(120);
}

}  // namespace
}  // namespace lf
