// The run's map as the player walks it: a walk into a tree trunk goes round it and a walk
// into a fence slides along it, never stopping dead; and pressed into a corner the player is
// still in the middle of the screen, the camera showing the wood beyond the fences (the look
// test run_edge_look_test sees that no part of the HUD covers it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/run_scene.hpp"
#include "content/values/layers.hpp"
#include "content/values/run_layout.hpp"
#include "core/globalmanager.hpp"
#include "harness/hub_harness.hpp"
#include "harness/scene_harness.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_controller.hpp"

namespace lf {
namespace {

// The whole run scene with the player walked by the stick (no auto-attack to stop it).
struct RunMap {
    test::SceneHarness h{3};
    PlayerController* p = nullptr;

    RunMap() {
        test::HubHarness::silentClips(h);
        h.store.setInt("C_AutoAttack", 0);
        h.build(buildRunScene);
        h.step();
        p = Globalmanager::player;
        p->maxHealth = p->currentHealth = 1e6f;
    }
    ~RunMap() {
        h.build([](Scene&) {});
        Globalmanager::player = nullptr;
    }
    // Where the player's round body is centred, and the player put so that it is there.
    Vec2 body() const { return p->transform().position() + p->coll->shape().offset; }
    void putBodyAt(Vec2 at) {
        p->transform().setPosition(at - p->coll->shape().offset);
        h.step();
    }
    void walk(Vec2 axes, float seconds) {
        for (int i = 0; i < int(seconds * 60.f); ++i) {
            h.input.setGamepadAxes(axes.x, axes.y);
            h.step();
        }
    }
    // The centres of the map's tree trunks.
    std::vector<Vec2> trunks() {
        std::vector<Vec2> out;
        GameObject* trees = h.scene().find("Trees");
        for (Transform* tree : trees->transform().children())
            if (Transform* t = tree->find("trunk"))
                if (auto* c = t->gameObject().getComponent<Collider2D>())
                    out.push_back(t->position() + c->shape().offset);
        return out;
    }
};

TEST(RunMap, AWalkIntoATrunkGoesRoundIt) {
    struct Case {
        const char* name;
        Vec2 from;  // the body's start, from the trunk's centre
        Vec2 axes;
    };
    const Case cases[] = {
        {"straight at its middle from the left", {-1.2f, 0.f}, {1.f, 0.f}},
        {"straight at its middle from above", {0.f, 1.2f}, {0.f, -1.f}},
        {"diagonally at its middle", {-0.9f, -0.9f}, {0.7071f, 0.7071f}},
        {"diagonally, a little off its middle", {-0.8f, -0.95f}, {0.7071f, 0.7071f}},
    };
    RunMap run;
    const std::vector<Vec2> trunks = run.trunks();
    ASSERT_FALSE(trunks.empty());
    // A trunk with no other within reach of the walk.
    Vec2 trunk = trunks.front();
    for (Vec2 t : trunks) {
        bool alone = true;
        for (Vec2 o : trunks) alone = alone && (o == t || Vec2::distance(o, t) > 5.f);
        if (alone) trunk = t;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run.putBodyAt(trunk + c.from);
        run.walk(c.axes, 1.5f);
        // Past the trunk along the walk: at least a body's width beyond its centre.
        const Vec2 gone = run.body() - trunk;
        EXPECT_GT(gone.x * c.axes.x + gone.y * c.axes.y, 0.6f)
            << "stopped at " << gone.x << "," << gone.y;
    }
}

TEST(RunMap, AWalkIntoAFenceSlidesAlongItAndAWalkStraightAtItStays) {
    RunMap run;
    const Rect map = run_layout::kMap;
    const float speed = run.p->speed;
    const float top = map.y + map.h - run.p->coll->shape().radius;
    // Diagonally up and to the right against the top fence: along it at the walk's share.
    run.putBodyAt({0.f, top - 0.3f});
    run.walk({0.7071f, 0.7071f}, 0.5f);  // reaches the fence
    const Vec2 start = run.body();
    run.walk({0.7071f, 0.7071f}, 1.f);
    EXPECT_GT(run.body().x - start.x, 0.68f * speed) << "slid " << run.body().x - start.x;
    EXPECT_LE(run.body().y, top + 0.02f);
    // Straight up at it: nowhere, no drift sideways.
    const Vec2 held = run.body();
    run.walk({0.f, 1.f}, 1.f);
    EXPECT_NEAR(run.body().x, held.x, 0.02f);
    EXPECT_LE(run.body().y, top + 0.02f);
}

TEST(RunMap, InEveryCornerTheCameraKeepsThePlayerInTheMiddle) {
    RunMap run;
    Camera2D* camera = run.h.scene().find("Main Camera")->getComponent<Camera2D>();
    ASSERT_TRUE(camera->clampToBounds);
    camera->smoothing = 0.f;
    camera->follow(&run.p->gameObject());
    const Rect map = run_layout::kMap;
    const Vec2 corners[] = {{map.x, map.y},
                            {map.x + map.w, map.y},
                            {map.x, map.y + map.h},
                            {map.x + map.w, map.y + map.h}};
    // A wide screen, a tall phone held sideways (20:9) and 21:9.
    for (Vec2 screen : {Vec2{1920.f, 1080.f}, Vec2{2400.f, 1080.f}, Vec2{2520.f, 1080.f}})
        for (Vec2 corner : corners) {
            run.p->transform().setPosition(corner);
            camera->update(1.f / 60.f, screen);
            EXPECT_NEAR(camera->center().x, corner.x, 1e-3f) << screen.x;
            EXPECT_NEAR(camera->center().y, corner.y, 1e-3f) << screen.x;
        }
}

}  // namespace
}  // namespace lf
