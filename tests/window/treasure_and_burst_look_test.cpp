// The counter-attack burst around the player in the world, and the five treasures' pictures
// on a panel, drawn for real (SDL software renderer off screen) and written as a PNG to look
// at; checked for the ring's gold around the player and for each picture's colours.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "art/sprite_bank.hpp"
#include "art/ui/ui_kit.hpp"
#include "art/ui_sprite.hpp"
#include "content/player_attack_templates.hpp"
#include "content/run_scenery.hpp"
#include "content/treasure_catalogue.hpp"
#include "core/globalmanager.hpp"
#include "look_shot.hpp"
#include "platform/anim/animator.hpp"
#include "platform/os/log.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "player/player_attack_defend.hpp"
#include "player/player_controller.hpp"
#include "progression/treasure_list.hpp"

namespace lf {
namespace {

using test::outPath;
using test::Shot;

// The steps build on each other: the scene is built, run until the attack box has registered,
// pushed into the burst, drawn once by hand, saved as a PNG, and then judged by counting pixels of
// given colours in parts of that picture.
TEST(TreasureAndBurstLook, TheBurstRingsThePlayerAndEachTreasureHasItsPicture) {
    Log log{false};
    // Held by pointer so that it can be destroyed at a chosen moment, before SDL's video is shut
    // down at the end of the test.
    auto offscreen = std::make_unique<test::OffscreenBackend>(log);
    SdlRenderBackend* backend = offscreen->backend();
    ASSERT_NE(backend, nullptr) << SDL_GetError();
    MemoryPrefStore store;
    Services sv;
    sv.store = &store;
    sv.render = backend;
    sv.log = &log;
    auto gm = std::make_unique<Globalmanager>();
    Globalmanager::instance = gm.get();
    // Plain pointers to components that belong to the scene, so they are used only inside the
    // block below, while the scene lives.
    std::vector<ui::RectTransform*> pictures;
    {
        Scene s(sv);
        s.build([&] {
            Rect map{-12.f, -8.f, 24.f, 16.f};
            buildGround(s, map, 5);
            GameObject& p = s.createObject("Player");
            auto& player = p.addComponent<PlayerController>();
            Globalmanager::player = &player;
            art::SpriteBank::of(s.services())
                .apply(p.addComponent<SpriteRenderer>(), "role.zhengyi.idle0");
            s.instantiate(counterAttackBoxTemplate(), {});
            auto& cam = s.createObject("camera").addComponent<Camera2D>();
            cam.follow(&p);
            cam.orthographicSize = 4.f;

            GameObject& canvas = s.createObject("UI");
            canvas.addComponent<ui::Canvas>();
            canvas.addComponent<ui::RectTransform>().fill();
            ui::Image& panel =
                ui::makePanel(canvas, "秘宝", {ui::Anchor::Bottom, {0, -30}, {1100, 230}});
            const TreasureList& list = treasureCatalogue();
            for (int i = 0; i < 5; ++i) {
                // Centres at -440, -220, 0, 220 and 440. The 200 wide names leave 20 between
                // neighbours, and the outermost edge at 540 stays within half of the panel's 1100.
                float x = -440.f + 220.f * float(i);
                GameObject& pic = ui::makeGroup(panel.gameObject(), "pic" + std::to_string(i),
                                                {ui::Anchor::Top, {x, 20}, {128, 128}});
                // Taken by place in the catalogue, so the colour checks at the end depend on its
                // order.
                setUiSprite(pic.addComponent<ui::Image>(), s, list.DataList[std::size_t(i)].image);
                pictures.push_back(pic.getComponent<ui::RectTransform>());
                ui::makeLabel(panel.gameObject(), "name" + std::to_string(i),
                              list.DataList[std::size_t(i)].name,
                              {ui::Anchor::Top, {x, 160}, {200, 44}}, 30, TextAlign::Center)
                    .color = art::palette::kUiGoldLight;
            }
        });
        s.time().maximumDeltaTime = 0.25f;
        for (int i = 0; i < 3; ++i) s.frame(1.f / 60.f);
        // The test never sets this pointer itself; it must have been filled in while the scene was
        // built or ran its first frames.
        PlayerAttackDefend* box = gm->attackDefendBox;
        ASSERT_NE(box, nullptr);
        // Sets the animator's flag directly, so no key press or incoming hit has to be staged.
        box->anim->setBool("attacking", true);
        for (int i = 0; i < 7; ++i) s.frame(1.f / 60.f);  // a little into the burst

        // Cleared to opaque black, which none of the colour tests below accept, so unpainted
        // pixels never count.
        backend->beginFrame({0, 0, 0, 255});
        SceneRenderer r(*backend);
        r.render(s, [&s](RenderBackend& b) { ui::drawAll(s, b); });
        backend->endFrame();
        // Saved before any colour is checked, so a failed count still leaves the picture to look
        // at.
        std::string png = outPath("treasures_and_burst.png");
        ASSERT_TRUE(backend->saveScreenshot(png));
        int w = 0, h = 0;
        std::vector<std::uint32_t> px;
        ASSERT_TRUE(loadPngRgba(png, w, h, px));
        // Counts the pixels in rc that pred accepts. The rectangle is cut to the picture, with
        // right and bottom edges excluded; one wholly outside gives 0.
        auto count = [&](Rect rc, auto pred) {
            int n = 0;
            for (int y = std::max(0, int(rc.y)); y < std::min(h, int(rc.y + rc.h)); ++y)
                for (int x = std::max(0, int(rc.x)); x < std::min(w, int(rc.x + rc.w)); ++x)
                    n += pred(Color::rgba(px[std::size_t(y) * std::size_t(w) + std::size_t(x)]));
            return n;
        };
        // Bright gold around the player (the ring), none far from it.
        auto goldish = [](Color c) {
            // The last condition rejects greyish tones: (230, 190, 100) passes, but (205, 170,
            // 150) fails because 205 is not above 210.
            return c.r > 200 && c.g > 160 && c.b < 170 && c.r > c.b + 60;
        };
        // Takes (960, 540) as the player's place and looks at x 660 to 1260 and y 210 to 810, so
        // 2000 is under one percent of the 360000 pixels.
        EXPECT_GT(count({960 - 300, 540 - 330, 600, 600}, goldish), 2000);
        EXPECT_LT(count({40, 40, 300, 300}, goldish), 50);
        // Each treasure picture has its own colour: the agate red, the gourd gold, the diamond
        // pale.
        auto red = [](Color c) { return c.r > 150 && c.g < 90 && c.b < 90; };
        // Blue above 200 keeps this apart from goldish, which needs blue below 170.
        auto pale = [](Color c) { return c.b > 200 && c.g > 200 && c.r > 150; };
        EXPECT_GT(count(pictures[1]->screenRect(), red), 800);
        EXPECT_GT(count(pictures[2]->screenRect(), pale), 800);
        EXPECT_GT(count(pictures[3]->screenRect(), goldish), 300);
        s.build([] {});
    }
    // Cleared while gm still exists, so the global never points at a destroyed manager.
    Globalmanager::instance = nullptr;
    // Left to the end of the function, the backend would be destroyed only after the video
    // subsystem had been quit.
    offscreen.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace lf
