// The renderer reads the scene's lists of sprites instead of walking the tree: in a run with a
// crowd that dies and comes back from its pools, it must draw exactly what a walk of the tree
// would, in the same order, and cull only what lies outside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/run_scene.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "enemies/enemy_zombie.hpp"
#include "harness/scene_harness.hpp"
#include "platform/pool/reuse_pool.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/null_render_backend.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_controller.hpp"

namespace lf {
namespace {

// Reads back the sprites' numbers from the tints they were given.
struct TintRecorder : NullRenderBackend {
    std::vector<std::uint32_t> ids;
    void drawQuad(const QuadDraw& q) override {
        ids.push_back(std::uint32_t(q.tint.r) << 16 | std::uint32_t(q.tint.g) << 8 | q.tint.b);
    }
};

// The order drawing must keep: depth-first over active objects, each object's sprites in
// their order on it, then a stable sort by sorting order and by y, lower in front.
std::vector<SpriteRenderer*> treeWalkOrder(Scene& scene) {
    std::vector<SpriteRenderer*> out;
    std::vector<const Transform*> stack;
    for (auto it = scene.roots().rbegin(); it != scene.roots().rend(); ++it)
        stack.push_back(&(*it)->transform());
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        if (!t->gameObject().activeInHierarchy()) continue;
        for (const auto& c : t->gameObject().components())
            if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()); s && s->visible) out.push_back(s);
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it)
            stack.push_back(*it);
    }
    std::stable_sort(out.begin(), out.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->transform().position().y > b->transform().position().y;
    });
    return out;
}

TEST(RunSceneDraw, ACrowdFromThePoolsDrawsInTreeOrderAndCullsOnlyOffscreen) {
    test::SceneHarness h(7);
    h.build(buildRunScene);
    h.step();
    Globalmanager& gm = *Globalmanager::instance;
    gm.zombieNumMax = 201.f;
    PlayerController& player = *Globalmanager::player;
    auto& pool = *EnemyManagerPool::instance->zombiePool;
    for (int i = 0; i < 200; ++i) {
        const float a = 0.1f * float(i), r = 3.f + 0.05f * float(i);
        GameObject* z = pool.get();
        z->transform().setPosition(player.transform().position() +
                                   Vec2{r * std::cos(a), r * std::sin(a)});
        if (auto* e = z->getComponent<EnemyZombie>()) e->ReuseStats();
        gm.zombieNum += 1;
    }
    TintRecorder backend;
    SceneRenderer renderer(backend);
    Camera2D* camera = h.scene().find("Main Camera")
                           ? h.scene().find("Main Camera")->getComponent<Camera2D>()
                           : nullptr;
    for (int round = 0; round < 4; ++round) {
        // Deaths, respawns and floating numbers between the checks.
        for (int i = 0; i < 150; ++i) {
            player.currentHealth = player.maxHealth;
            player.currentExp = 0.f;
            h.step();
            renderer.render(h.scene());
        }
        std::vector<SpriteRenderer*> expected = treeWalkOrder(h.scene());
        ASSERT_GT(expected.size(), 300u) << "round " << round;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto n = std::uint32_t(i + 1);
            expected[i]->tint = Color{std::uint8_t(n >> 16), std::uint8_t(n >> 8), std::uint8_t(n),
                                      expected[i]->tint.a};
        }
        std::vector<std::uint32_t> all(expected.size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = std::uint32_t(i + 1);

        // Drawn as the game sees it: in order, leaving out only what the window misses.
        backend.ids.clear();
        const SceneDrawStats st = renderer.render(h.scene());
        EXPECT_TRUE(std::is_sorted(backend.ids.begin(), backend.ids.end())) << "round " << round;
        EXPECT_EQ(std::size_t(st.sprites + st.culled), expected.size()) << "round " << round;
        EXPECT_GT(st.culled, 0) << "round " << round;

        // With a view over the whole map nothing is culled: every sprite, in the walk's order.
        if (camera) {
            const float kept = camera->orthographicSize;
            camera->orthographicSize = 1000.f;
            backend.ids.clear();
            renderer.render(h.scene());
            camera->orthographicSize = kept;
            EXPECT_EQ(backend.ids, all) << "round " << round;
        }
    }
    EXPECT_NE(camera, nullptr) << "the run's camera";
}

}  // namespace
}  // namespace lf
