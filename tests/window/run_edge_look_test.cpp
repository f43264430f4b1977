// The player pressed into each corner of the map, drawn for real at 1920x1080 and at a tall
// phone's 2400x1080: the camera still has the player in the middle of the screen, clear of
// every part of the HUD, and shows the map's edge (the wood beyond the fences) around it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "content/values/run_layout.hpp"
#include "core/globalmanager.hpp"
#include "look_host.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_controller.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {
namespace {

using test::overlaps;

class RunEdgeLook : public ::testing::TestWithParam<int>, protected test::LookHost {
protected:
    void SetUp() override {
        store.setInt("C_AutoAttack", 0);
        ASSERT_TRUE(open(GetParam(), 4)) << SDL_GetError();
    }
    void TearDown() override { close(); }
};

TEST_P(RunEdgeLook, InEveryCornerThePlayerStaysClearOfTheHud) {
    ASSERT_TRUE(host->load(scene_number::kRun));
    frames(2);
    PlayerController* p = Globalmanager::player;
    ASSERT_NE(p, nullptr);
    p->maxHealth = p->currentHealth = 1e6f;
    Camera2D* camera = scene().find("Main Camera")->getComponent<Camera2D>();
    camera->smoothing = 0.f;
    const Rect map = run_layout::kMap;
    // The HUD's standing parts: the level, the bars, the clock, the kills, the compass, the
    // attack and skill buttons.
    const char* hudParts[] = {"HUD/等级", "HUD/health_image", "HUD/exp_image", "HUD/时钟",
                              "HUD/击杀", "HUD/时间罗盘",     "HUD/攻击按钮",  "HUD/技能按钮"};
    struct Corner {
        const char* name;
        float x, y;  // -1 left or bottom, 1 right or top
    };
    const Corner corners[] = {
        {"top_left", -1, 1}, {"top_right", 1, 1}, {"bottom_left", -1, -1}, {"bottom_right", 1, -1}};
    for (const Corner& c : corners) {
        SCOPED_TRACE(c.name);
        p->transform().setPosition({map.x + map.w * 0.5f + c.x * (map.w * 0.5f - 1.f),
                                    map.y + map.h * 0.5f + c.y * (map.h * 0.5f - 1.f)});
        for (int i = 0; i < 60; ++i) {
            input.setGamepadAxes(c.x, c.y);
            frames(1);
        }
        input.setGamepadAxes(0.f, 0.f);
        frames(1);
        const Vec2 at = p->transform().position();
        // Pressed into the corner: against both fences.
        EXPECT_GT(std::abs(at.x - (map.x + map.w * 0.5f)), map.w * 0.5f - 0.6f);
        test::Shot shot = draw(std::string("run_edge_") + c.name);
        const Vec2 out{float(shot.w), float(shot.h)};
        // The figure: about 0.8 wide and 1.4 tall above its feet.
        Vec2 feet = camera->worldToScreen(at, out);
        Vec2 head = camera->worldToScreen(at + Vec2{0.f, 1.4f}, out);
        const float half = 0.4f * camera->pixelsPerUnitFor(out);
        Rect figure{feet.x - half, head.y, 2.f * half, feet.y - head.y};
        EXPECT_GT(figure.x, 0.f);
        EXPECT_LT(figure.x + figure.w, out.x);
        EXPECT_GT(figure.y, 0.f);
        EXPECT_LT(figure.y + figure.h, out.y);
        // Beyond the fence the ground and the wood go on: nowhere the bare background.
        EXPECT_LT(shot.count({0, 0, out.x, out.y}, camera->background, 2),
                  int(out.x * out.y / 200));
        // And the wood beyond the fences is in sight.
        int inSight = 0;
        for (Transform* t : scene().find("WoodEdge")->transform().children()) {
            Vec2 w = t->position(), px = camera->worldToScreen(w, out);
            bool beyond = w.x < map.x || w.x > map.x + map.w || w.y < map.y || w.y > map.y + map.h;
            inSight += beyond && px.x > 0 && px.x < out.x && px.y > 0 && px.y < out.y;
        }
        EXPECT_GT(inSight, 20);
        for (const char* part : hudParts) {
            Rect r = screen(part);
            ASSERT_GT(r.w, 10.f) << part;
            EXPECT_FALSE(overlaps(figure, r))
                << part << " over the player at " << feet.x << "," << feet.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RunEdgeLook, ::testing::Values(1920, 2400),
                         [](const auto& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace lf
