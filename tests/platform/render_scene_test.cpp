#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/camera2d.hpp"
#include "platform/render/night_overlay.hpp"
#include "platform/render/null_render_backend.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"

namespace lf {
namespace {

// Keeps every quad, in draw order, and marks where the interface was drawn.
struct RecordingBackend : NullRenderBackend {
    RecordingBackend() : NullRenderBackend({1000.f, 500.f}) {}
    std::vector<QuadDraw> quads;
    void drawQuad(const QuadDraw& q) override { quads.push_back(q); }
    // The tint's red channel identifies a sprite in these tests.
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const QuadDraw& q : quads) out.push_back(q.tint.r);
        return out;
    }
};

class RenderScene : public ::testing::Test {
protected:
    Scene scene{Services{}};
    RecordingBackend backend;
    SceneRenderer renderer{backend};

    // A 1x1 unit plain sprite at pos; id goes into the tint so the draw can be told apart.
    SpriteRenderer& sprite(int id, Vec2 pos, int order = 0) {
        GameObject& o = scene.createObject("s" + std::to_string(id));
        o.transform().setPosition(pos);
        auto& s = o.addComponent<SpriteRenderer>();
        s.size = {1.f, 1.f};
        s.tint = Color{std::uint8_t(id), 0, 0, 255};
        s.sortingOrder = order;
        return s;
    }
    // Camera at (10, 5) showing 10 units of height: 50 px per unit on 1000x500.
    Camera2D& camera() {
        GameObject& o = scene.createObject("camera");
        o.transform().setPosition({10.f, 5.f});
        return o.addComponent<Camera2D>();
    }
    const QuadDraw& only() {
        EXPECT_EQ(backend.quads.size(), 1u);
        return backend.quads.at(0);
    }
};

TEST_F(RenderScene, SortsByOrderThenLowerYInFrontWithStableTies) {
    sprite(1, {0.f, 0.f});
    sprite(2, {0.f, 2.f});
    sprite(3, {0.f, 1.f});
    sprite(4, {0.f, -3.f}, -1);  // behind everything despite the lowest y
    sprite(5, {0.f, 4.f}, 1);    // in front of everything despite the highest y
    sprite(6, {0.5f, 1.f});      // same y as 3: creation order decides
    renderer.render(scene);
    EXPECT_EQ(backend.ids(), (std::vector<int>{4, 2, 3, 6, 1, 5}));
}

// Equal sort keys draw in the order a walk of the tree meets them, however the objects came
// and went: re-parenting moves an object's place, a pooled object taken back and given out
// again keeps its place, a destroyed one draws until the frame ends.
TEST_F(RenderScene, EqualKeysDrawInTreeOrderThroughReparentingPoolingAndDestruction) {
    SpriteRenderer& a = sprite(1, {});
    SpriteRenderer& b = sprite(2, {});
    SpriteRenderer& c = sprite(3, {});
    auto drawn = [&] {
        backend.quads.clear();
        renderer.render(scene);
        return backend.ids();
    };
    EXPECT_EQ(drawn(), (std::vector<int>{1, 2, 3}));
    c.transform().setParent(&a.transform());
    EXPECT_EQ(drawn(), (std::vector<int>{1, 3, 2})) << "a child follows its parent";
    b.gameObject().setActive(false);
    EXPECT_EQ(drawn(), (std::vector<int>{1, 3}));
    b.gameObject().setActive(true);
    EXPECT_EQ(drawn(), (std::vector<int>{1, 3, 2}));
    a.gameObject().setActive(false);
    sprite(4, {});
    a.gameObject().setActive(true);
    EXPECT_EQ(drawn(), (std::vector<int>{1, 3, 2, 4}));
    auto& second = b.gameObject().addComponent<SpriteRenderer>();
    second.size = {1.f, 1.f};
    second.tint = Color{5, 0, 0, 255};
    EXPECT_EQ(drawn(), (std::vector<int>{1, 3, 2, 5, 4})) << "then the object's own order";
    a.gameObject().destroy();
    EXPECT_EQ(drawn(), (std::vector<int>{1, 3, 2, 5, 4})) << "until the frame ends";
    scene.frame(0.016f);
    EXPECT_EQ(drawn(), (std::vector<int>{2, 5, 4})) << "gone with its child";
    sprite(6, {}).transform().setParent(&b.transform());
    EXPECT_EQ(drawn(), (std::vector<int>{2, 5, 6, 4}));
}

TEST_F(RenderScene, SkipsInactiveInvisibleAndOffscreenSprites) {
    camera();
    sprite(1, {10.f, 5.f});
    sprite(2, {10.f, 5.f}).visible = false;
    sprite(3, {10.f, 5.f}).gameObject().setActive(false);
    GameObject& parent = scene.createObject("parent");
    sprite(4, {10.f, 5.f}).transform().setParent(&parent.transform());
    parent.setActive(false);
    sprite(5, {40.f, 5.f});   // 30 units right: far outside the 20-unit-wide view
    sprite(6, {20.4f, 5.f});  // its left half still shows at the right edge
    const SceneDrawStats& st = renderer.render(scene);
    EXPECT_EQ(backend.ids(), (std::vector<int>{1, 6}));
    EXPECT_EQ(st.culled, 1);
}

TEST_F(RenderScene, MapsWorldToScreenThroughTheCamera) {
    struct Case {
        const char* what;
        Vec2 pos, scale{1.f, 1.f};
        float rotation = 0.f;
        Vec2 pivot{0.5f, 0.5f};
        Rect dest;  // expected
        float angle = 0.f;
        bool flipX = false, flipY = false;
    };
    const Case cases[] = {
        {"centre of the view", {10.f, 5.f}, {1.f, 1.f}, 0.f, {0.5f, 0.5f}, {475, 225, 50, 50}},
        {"world y up is screen y down",
         {11.f, 6.f},
         {1.f, 1.f},
         0.f,
         {0.5f, 0.5f},
         {525, 175, 50, 50}},
        {"feet pivot", {10.f, 5.f}, {1.f, 1.f}, 0.f, {0.5f, 0.f}, {475, 200, 50, 50}},
        {"scale", {10.f, 5.f}, {2.f, 3.f}, 0.f, {0.5f, 0.5f}, {450, 175, 100, 150}},
        {"negative x scale flips about the pivot",
         {10.f, 5.f},
         {-1.f, 1.f},
         0.f,
         {0.f, 0.5f},
         {450, 225, 50, 50},
         0.f,
         true},
        {"negative y scale flips",
         {10.f, 5.f},
         {1.f, -1.f},
         0.f,
         {0.5f, 0.5f},
         {475, 225, 50, 50},
         0.f,
         false,
         true},
        // 90 degrees counter-clockwise about the feet: the body now lies to the left.
        {"rotation about the pivot",
         {10.f, 5.f},
         {1.f, 1.f},
         90.f,
         {0.5f, 0.f},
         {450, 225, 50, 50},
         -90.f},
    };
    camera();
    SpriteRenderer& s = sprite(1, {});
    for (const Case& c : cases) {
        backend.quads.clear();
        s.transform().setPosition(c.pos);
        s.transform().setLocalScale(c.scale);
        s.transform().setLocalRotation(c.rotation);
        s.pivot = c.pivot;
        renderer.render(scene);
        const QuadDraw& q = only();
        EXPECT_NEAR(q.destination.x, c.dest.x, 1e-3) << c.what;
        EXPECT_NEAR(q.destination.y, c.dest.y, 1e-3) << c.what;
        EXPECT_NEAR(q.destination.w, c.dest.w, 1e-3) << c.what;
        EXPECT_NEAR(q.destination.h, c.dest.h, 1e-3) << c.what;
        EXPECT_FLOAT_EQ(q.angle, c.angle) << c.what;
        EXPECT_EQ(q.flipX, c.flipX) << c.what;
        EXPECT_EQ(q.flipY, c.flipY) << c.what;
    }
}

TEST_F(RenderScene, SizeDefaultsToTexturePixelsAtOneHundredPerUnit) {
    Camera2D& cam = camera();
    cam.pixelsPerUnit = 100.f;  // overrides the orthographic size
    std::vector<std::uint32_t> px(64 * 32, 0xFFFFFFFFu);
    SpriteRenderer& s = sprite(1, {10.f, 5.f});
    s.size = {};
    s.texture = backend.createTexture(64, 32, px.data());
    s.flipX = true;
    s.transform().setLocalScale({-1.f, 1.f});  // a flipped sprite mirrored back
    renderer.render(scene);
    const QuadDraw& q = only();
    EXPECT_FLOAT_EQ(q.destination.w, 64.f);
    EXPECT_FLOAT_EQ(q.destination.h, 32.f);
    EXPECT_FALSE(q.flipX);
    EXPECT_EQ(q.texture, s.texture);
}

TEST_F(RenderScene, CameraFollowsItsTargetSmoothlyAndStaysInTheMap) {
    Camera2D& cam = camera();
    Vec2 out = backend.outputSize();
    GameObject& player = scene.createObject("player");
    player.transform().setPosition({3.f, 4.f});
    cam.follow(&player);
    cam.update(0.016f, out);
    EXPECT_EQ(cam.center(), Vec2(3.f, 4.f)) << "no smoothing snaps";

    cam.smoothing = 0.5f;
    player.transform().setPosition({13.f, 4.f});
    cam.update(0.5f, out);
    EXPECT_NEAR(cam.center().x, 13.f - 10.f * std::exp(-1.f), 1e-4);

    // View is 20 x 10 units; the map is 30 x 8, so y is centred and x stops at the edge.
    cam.smoothing = 0.f;
    cam.clampToBounds = true;
    cam.bounds = {-15.f, -4.f, 30.f, 8.f};
    player.transform().setPosition({14.f, 3.f});
    cam.update(0.016f, out);
    EXPECT_EQ(cam.center(), Vec2(5.f, 0.f));

    player.destroy();
    scene.frame(0.016f);  // the target is gone: the camera stays put
    cam.update(0.016f, out);
    EXPECT_EQ(cam.center(), Vec2(5.f, 0.f));

    Vec2 screen = cam.worldToScreen({7.f, -1.f}, out);
    EXPECT_EQ(screen, Vec2(600.f, 300.f));
    EXPECT_EQ(cam.screenToWorld(screen, out), Vec2(7.f, -1.f));
}

TEST_F(RenderScene, NightOverlayCutsSoftHolesAndComesBeforeTheInterface) {
    camera();
    sprite(1, {10.f, 5.f});
    NightOverlay& night = scene.createObject("sky").addComponent<NightOverlay>();
    GameObject& lamp = scene.createObject("lamp");
    lamp.transform().setPosition({10.f, 5.f});  // the screen centre (500, 250)
    PointLight2D& light = lamp.addComponent<PointLight2D>();
    light.radius = 2.f;  // 100 px

    bool uiDrawn = false;
    std::size_t quadsBeforeUi = 0;
    auto ui = [&](RenderBackend&) {
        uiDrawn = true;
        quadsBeforeUi = backend.quads.size();
    };
    renderer.render(scene, ui);
    EXPECT_TRUE(uiDrawn);
    EXPECT_EQ(quadsBeforeUi, 1u) << "day: no overlay";

    night.alpha = 0.8f;
    backend.quads.clear();
    const SceneDrawStats& st = renderer.render(scene, ui);
    EXPECT_TRUE(st.night);
    EXPECT_EQ(st.lights, 1);
    ASSERT_EQ(quadsBeforeUi, 2u) << "sprite, then overlay, then the interface";
    EXPECT_EQ(backend.quads[1].destination.x, 0.f);
    EXPECT_GE(backend.quads[1].destination.w, 1000.f);
    EXPECT_GE(backend.quads[1].destination.h, 500.f);

    const NightLightmap& lm = renderer.lightmap();
    EXPECT_LT(lm.alphaAt({500.f, 250.f}), 0.02f);
    EXPECT_NEAR(lm.alphaAt({700.f, 250.f}), 0.8f, 0.01f);
    EXPECT_NEAR(lm.alphaAt({10.f, 10.f}), 0.8f, 0.01f);
    float prev = -1.f;  // rises smoothly from the centre to the rim
    for (float d = 0.f; d <= 100.f; d += 10.f) {
        float a = lm.alphaAt({500.f + d, 250.f});
        EXPECT_GE(a, prev) << d;
        prev = a;
    }
    float mid = lm.alphaAt({550.f, 250.f});
    EXPECT_GT(mid, 0.1f);
    EXPECT_LT(mid, 0.7f);

    light.enabled = false;  // a switched-off lantern leaves the darkness whole
    renderer.render(scene, ui);
    EXPECT_NEAR(renderer.lightmap().alphaAt({500.f, 250.f}), 0.8f, 0.01f);
}

}  // namespace
}  // namespace lf
