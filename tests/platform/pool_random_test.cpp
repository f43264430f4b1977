/*
 * Checks the object pool and the seeded random source through their public calls. The pool tests
 * count creations and destructions inside the callbacks they pass in, so reuse shows up as a
 * counter that stays still. The random tests use fixed seeds, so each run draws the same values.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/os/random.hpp"
#include "platform/pool/reuse_pool.hpp"
#include "platform/scene/scene.hpp"

namespace lf {
namespace {

TEST(ReusePool, CreatesLazilyReusesAndRefusesDoubleRelease) {
    Scene scene{Services{}};
    int created = 0, destroyed = 0;
    ReusePool<GameObject*> pool({[&] {
                                     ++created;
                                     return &scene.createObject("shot");
                                 },
                                 [](GameObject*& o) { o->setActive(true); },
                                 [](GameObject*& o) { o->setActive(false); },
                                 [&](GameObject*& o) {
                                     ++destroyed;
                                     o->destroy();
                                 }});
    EXPECT_EQ(created, 0);
    GameObject* a = pool.get();
    // Taken before the release, so it belongs to the object's first life.
    ObjectRef ref = a->ref();
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(pool.release(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(ref);  // a handle to the released life is stale
    // The refused second release must leave one idle entry, not two; otherwise two later gets
    // could hand out the same object.
    EXPECT_FALSE(pool.release(a));
    EXPECT_EQ(pool.releaseErrors(), 1);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.get(), a);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(a->activeSelf());
}

TEST(ReusePool, KeepsAtMostAThousandIdle) {
    int destroyed = 0;
    int next = 0;
    ReusePool<int> pool({[&] { return next++; }, nullptr, nullptr, [&](int&) { ++destroyed; }},
                        false);
    std::vector<int> taken;
    for (int i = 0; i < 1200; ++i) taken.push_back(pool.get());
    // All 1200 are out at once, so the first 1000 releases fill the idle store and the last 200
    // are destroyed, leaving countAll at 1200 - 200 = 1000.
    for (int v : taken) pool.release(v);
    EXPECT_EQ(pool.countInactive(), 1000);
    EXPECT_EQ(destroyed, 200);
    EXPECT_EQ(pool.countAll(), 1000);
}

TEST(RandomDraws, IntegersExcludeTheUpperBoundFloatsIncludeBoth) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.range(3, 3), 3);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(r.range(4, 2), 4);
    EXPECT_EQ(r.range(-3, -2), -3);
    for (int i = 0; i < 2000; ++i) {
        float f = r.range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(RandomDraws, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.range(0, 1000);
        EXPECT_EQ(x, b.range(0, 1000));
        // The |= does not short-circuit, so c draws on every pass and stays in step with a and b.
        differs |= x != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace lf
