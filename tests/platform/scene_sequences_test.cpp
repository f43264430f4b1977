#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/scene.hpp"

namespace lf {
namespace {

struct Waiter : Behaviour {
    std::vector<double> marks;  // scaled time at each step of the routine
    TimedSequence run(float first, float second) {
        marks.push_back(time().time());
        co_await waitSeconds(first);
        marks.push_back(time().time());
        co_await nextFrame();
        marks.push_back(time().time());
        co_await waitSeconds(second);
        marks.push_back(time().time());
    }
    // Counts its steps outside the object, so a routine that outlived its owner would show.
    static TimedSequence count(int* steps) {
        ++*steps;
        co_await waitSeconds(0.25f);
        ++*steps;
    }
    int calls = 0;
    void onCreate() override {
        registerOperation("Ping", [this] { ++calls; });
    }
};

class Sequences : public ::testing::Test {
protected:
    Scene scene{Services{}};
    Waiter& w = scene.createObject("w").addComponent<Waiter>();
    void frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.frame(dt);
    }
};

TEST_F(Sequences, WaitScaledSecondsWithFloatDeltas) {
    w.startSequence(w.run(0.3f, 0.5f));
    ASSERT_EQ(w.marks.size(), 1u);  // ran at once up to its first wait
    frames(2);
    EXPECT_EQ(w.marks.size(), 1u);
    frames(1);  // three 0.1 s frames make the 0.3 s wait
    ASSERT_EQ(w.marks.size(), 2u);
    frames(1);
    EXPECT_EQ(w.marks.size(), 3u);
    frames(5);
    EXPECT_EQ(w.marks.size(), 4u);
}

TEST_F(Sequences, StandStillAtTimeScaleZero) {
    w.startSequence(w.run(0.2f, 0.f));
    scene.time().setTimeScale(0.f);
    frames(50);
    EXPECT_EQ(w.marks.size(), 1u);
    scene.time().setTimeScale(1.f);
    frames(2);
    EXPECT_EQ(w.marks.size(), 2u);
}

TEST_F(Sequences, StopWithTheirOwner) {
    w.startSequence(w.run(0.1f, 0.1f));
    w.gameObject().setActive(false);
    w.gameObject().setActive(true);
    frames(10);
    EXPECT_EQ(w.marks.size(), 1u);  // deactivation ended it for good

    int destroyedSteps = 0, keptSteps = 0;
    auto& other = scene.createObject("o").addComponent<Waiter>();
    other.startSequence(Waiter::count(&destroyedSteps));
    auto& kept = scene.createObject("k").addComponent<Waiter>();
    kept.startSequence(Waiter::count(&keptSteps));
    other.gameObject().destroy();
    frames(10);  // destroyed at the end of the first frame, before its wait is over
    EXPECT_EQ(destroyedSteps, 1) << "the routine resumed after its owner was destroyed";
    EXPECT_EQ(keptSteps, 2);

    auto& pooled = scene.createObject("p").addComponent<Waiter>();
    pooled.startSequence(pooled.run(0.1f, 0.1f));
    pooled.gameObject().recycle();
    frames(10);
    EXPECT_EQ(pooled.marks.size(), 1u);
}

TEST_F(Sequences, DelayedCallsByName) {
    w.invoke("Ping", 0.25f);
    EXPECT_TRUE(w.isInvoking("Ping"));
    frames(2);
    EXPECT_EQ(w.calls, 0);
    frames(1);
    EXPECT_EQ(w.calls, 1);
    EXPECT_FALSE(w.isInvoking("Ping"));

    w.invoke("Ping", 0.1f, 0.1f);  // repeating
    frames(5);
    EXPECT_EQ(w.calls, 6);
    w.cancelInvoke("Ping");
    frames(5);
    EXPECT_EQ(w.calls, 6);

    // A delayed call outlives deactivation, like a pooled enemy's pending reset.
    w.invoke("Ping", 0.1f);
    w.gameObject().setActive(false);
    frames(2);
    EXPECT_EQ(w.calls, 7);
}

}  // namespace
}  // namespace lf
