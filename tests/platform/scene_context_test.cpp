#include <gtest/gtest.h>

#include "platform/scene/scene.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {
namespace {

// Reports its own destruction through an outside counter, which can still be read after the scene
// that owned it has gone.
struct Counter {
    int* destroyed;
    explicit Counter(int* d = nullptr) : destroyed(d) {}
    ~Counter() {
        if (destroyed) ++*destroyed;
    }
};

class KeepFirst : public Behaviour, public SceneInstance<KeepFirst, SecondCopy::DestroyNewcomer> {
public:
    bool started = false;
    // The result of the claim tells the component whether it won; a losing copy must not go on
    // with its setup.
    void onCreate() override { started = claimInstance(); }
};

// The later copy wins here: the claim marks the earlier holder's object destroyed and moves the
// pointer to the newcomer.
class TakeOver : public Behaviour, public SceneInstance<TakeOver, SecondCopy::DestroyOld> {
public:
    void onCreate() override { claimInstance(); }
};

// The losing copy is only switched off, so its object stays in the scene.
class StayQuiet : public Behaviour, public SceneInstance<StayQuiet, SecondCopy::DisableNewcomer> {
public:
    void onCreate() override { claimInstance(); }
};

TEST(SceneContext, OwnsItsEntriesUntilTheSceneGoesAndStartsEmptyInTheNext) {
    int destroyed = 0;
    {
        Scene scene{Services{}};
        Counter& c = scene.context().emplace<Counter>(&destroyed);
        EXPECT_EQ(scene.context().find<Counter>(), &c);
        EXPECT_EQ(&scene.context().get<Counter>(), &c);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
    // Built only after the inner block has ended the first scene, since two may not live together.
    Scene next{Services{}};
    EXPECT_EQ(next.context().find<Counter>(), nullptr);
}

// Managers are found through one static pointer each: a second live scene would mix them up.
TEST(SceneDeathTest, ASecondLiveSceneAbortsWithAMessage) {
    // The death test runs its block in a child process, so neither scene exists in this one and
    // the scene built afterwards is the only one.
    EXPECT_DEATH(
        {
            Scene first{Services{}};
            Scene second{Services{}};
        },
        "a second scene was created while another is alive");
    Scene after{Services{}};  // one at a time is fine
}

TEST(SceneInstance, SecondCopyFollowsTheClassRule) {
    Scene scene{Services{}};
    auto& a = scene.createObject("a").addComponent<KeepFirst>();
    auto& b = scene.createObject("b").addComponent<KeepFirst>();
    EXPECT_TRUE(a.started);
    EXPECT_FALSE(b.started);
    EXPECT_TRUE(b.gameObject().isDestroyed());
    EXPECT_EQ(KeepFirst::instance, &a);
    EXPECT_EQ(scene.context().find<KeepFirst>(), &a);

    auto& old = scene.createObject("old").addComponent<TakeOver>();
    auto& fresh = scene.createObject("new").addComponent<TakeOver>();
    EXPECT_TRUE(old.gameObject().isDestroyed());
    EXPECT_EQ(TakeOver::instance, &fresh);

    auto& first = scene.createObject("q1").addComponent<StayQuiet>();
    auto& second = scene.createObject("q2").addComponent<StayQuiet>();
    EXPECT_FALSE(second.enabled);
    EXPECT_EQ(StayQuiet::instance, &first);

    scene.frame(0.02f);  // the destroyed copies go; the pointers stay on the survivors
    EXPECT_EQ(KeepFirst::instance, &a);
    EXPECT_EQ(TakeOver::instance, &fresh);
    // A copy going removes the context's entry only where the entry is that copy.
    EXPECT_EQ(scene.context().find<KeepFirst>(), &a);
    EXPECT_EQ(scene.context().find<TakeOver>(), &fresh);
    EXPECT_EQ(scene.context().find<StayQuiet>(), &first);
}

// A scene that lacks a manager its callers need stops at the first lookup, in every build
// type, with a line that says which class and which scene.
TEST(SceneInstanceDeathTest, RequiredStopsNamingTheClassAndTheScene) {
    EXPECT_DEATH(
        {
            Scene scene{Services{}};
            scene.setName("hub");
            KeepFirst::required();
        },
        "KeepFirst is required but the scene \"hub\" has none");
    EXPECT_DEATH(KeepFirst::required(), "KeepFirst is required but no scene is alive");

    Scene scene{Services{}};
    auto& a = scene.createObject("a").addComponent<KeepFirst>();
    EXPECT_EQ(&KeepFirst::required(), &a);
}

TEST(SceneInstance, ClearedWhenItsObjectOrItsSceneGoes) {
    {
        Scene scene{Services{}};
        auto& a = scene.createObject("a").addComponent<KeepFirst>();
        a.gameObject().destroy();
        scene.frame(0.02f);
        EXPECT_EQ(KeepFirst::instance, nullptr);
        EXPECT_EQ(scene.context().find<KeepFirst>(), nullptr);
        // With the place empty again, a new copy can claim it; a stale pointer would have made
        // this one the loser.
        scene.createObject("b").addComponent<KeepFirst>();
        EXPECT_NE(KeepFirst::instance, nullptr);
    }
    // This copy was never destroyed by hand, so ending the scene has to clear the static pointer
    // as well.
    EXPECT_EQ(KeepFirst::instance, nullptr);
}

}  // namespace
}  // namespace lf
