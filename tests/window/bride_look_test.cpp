// The bride drawn for real (SDL software renderer off screen) beside the four roles: one
// bride walking with her ring of fire spreading round her, one dashing with her red
// after-image and the dark-red berserk aura, each with her health bar; written as a PNG to
// look at and checked for the bar's red and the fire's orange where they belong.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/sprite_bank.hpp"
#include "content/bride_template.hpp"
#include "content/enemy_templates.hpp"
#include "content/enemy_wiring.hpp"
#include "content/run_scenery.hpp"
#include "core/globalmanager.hpp"
#include "enemies/enemy_attack_pool.hpp"
#include "enemies/enemy_bride.hpp"
#include "look_shot.hpp"
#include "platform/os/log.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "player/player_controller.hpp"

namespace lf {
namespace {

using test::outPath;

// Poses two brides and four roles in a hand-built scene, renders one picture off screen and counts
// coloured pixels in it. The player is a PlayerController with nothing added, registered in
// Globalmanager like the manager itself. Enemy parameters are set before the scene is built, the
// brides' fields are overwritten after a first frame, and 40 more frames run before the drawing.
// The saved PNG is read back, so the checks see the same picture a person would open.
class Idle : public PlayerController {};

TEST(BrideLook, TwoBridesWithTheirBarsRingAndDashBesideTheFourRoles) {
    Log log{false};
    auto offscreen = std::make_unique<test::OffscreenBackend>(log);
    SdlRenderBackend* backend = offscreen->backend();
    ASSERT_NE(backend, nullptr) << SDL_GetError();
    MemoryPrefStore store;
    Services sv;
    sv.store = &store;
    sv.render = backend;
    sv.log = &log;
    auto gm = std::make_unique<Globalmanager>();
    // The instance is set by hand and gm keeps ownership, so the pointer has to be cleared before
    // gm goes out of scope.
    Globalmanager::instance = gm.get();
    setEnemyParameters(*gm);
    {
        // The scene lives in an inner block so that it is destroyed while the store, log, backend
        // and manager it was given still exist.
        Scene s(sv);
        EnemyBride* walker = nullptr;
        EnemyBride* dasher = nullptr;
        s.build([&] {
            buildGround(s, {-14.f, -8.f, 28.f, 16.f}, 5);
            configureEnemyLayers(s.physics());
            GameObject& p = s.createObject("Player");
            p.transform().setPosition({0.f, -3.2f});
            auto& player = p.addComponent<Idle>();
            Globalmanager::player = &player;
            const art::SpriteBank& bank = art::SpriteBank::of(s.services());
            bank.apply(p.addComponent<SpriteRenderer>(), "role.zhengyi.idle0");
            const char* const roles[] = {"qianhe", "simu", "shijian"};
            for (int i = 0; i < 3; ++i) {
                GameObject& r = s.createObject(std::string("Role") + roles[i]);
                r.transform().setPosition({1.6f + 1.6f * float(i), -3.2f});
                bank.apply(r.addComponent<SpriteRenderer>(),
                           std::string("role.") + roles[i] + ".attack1");
            }
            buildEnemyAttackPools(s);
            // One bride stands left of the middle and one right; the pixel rectangles further down
            // depend on these positions.
            walker = s.instantiate(brideTemplate(), {-4.5f, 0.5f}).getComponent<EnemyBride>();
            dasher = s.instantiate(brideTemplate(), {4.5f, 1.5f}).getComponent<EnemyBride>();
            auto& cam = s.createObject("camera").addComponent<Camera2D>();
            cam.orthographicSize = 5.4f;
        });
        s.time().maximumDeltaTime = 0.25f;
        s.frame(1.f / 60.f);
        // Those rectangles are fixed, so the brides must stay near where they were placed: speed
        // goes to zero and the dash check, where there is one, is switched off.
        for (EnemyBride* b : {walker, dasher}) {
            b->speed = 0.f;
            if (b->dashCheckBox) b->dashCheckBox->setEnabled(false);
        }
        walker->health = walker->maxHealth * 0.72f;
        walker->skillTimer2 = walker->noFireTime;
        walker->fireNum = 12;
        dasher->health = dasher->maxHealth * 0.08f;
        // With the dash check off, the after-image is switched on by hand.
        dasher->ghost->setActive(true);
        for (int i = 0; i < 40; ++i) s.frame(1.f / 60.f);  // the ring spreads out

        backend->beginFrame({0, 0, 0, 255});
        SceneRenderer r(*backend);
        r.render(s, [](RenderBackend&) {});
        backend->endFrame();
        std::string png = outPath("bride.png");
        ASSERT_TRUE(backend->saveScreenshot(png));
        test::Shot shot;
        ASSERT_TRUE(loadPngRgba(png, shot.w, shot.h, shot.px));
        // Counts the pixels in rc that satisfy pred. The bounds are clipped to the picture and the
        // far edges are exclusive, so a rectangle wholly outside gives 0.
        auto count = [&](Rect rc, auto pred) {
            int n = 0;
            for (int y = std::max(0, int(rc.y)); y < std::min(shot.h, int(rc.y + rc.h)); ++y)
                for (int x = std::max(0, int(rc.x)); x < std::min(shot.w, int(rc.x + rc.w)); ++x)
                    n += pred(shot.at(x, y));
            return n;
        };
        // Red needs green below 70 and orange needs it above 100, so no pixel counts as both.
        auto red = [](Color c) { return c.r > 150 && c.g < 70 && c.b < 80; };
        auto orange = [](Color c) { return c.r > 220 && c.g > 100 && c.g < 200 && c.b < 110; };
        // Each bride is a red figure in the upper half; the walker's ring is orange round her.
        EXPECT_GT(count({100, 150, 700, 500}, red), 4000);
        // The rectangle spans x 1100 to 1800 and y 100 to 600, 350000 pixels, of which a little
        // over one percent must be red.
        EXPECT_GT(count({1100, 100, 700, 500}, red), 4000);
        EXPECT_GT(count({0, 0, 960, 800}, orange), 300);
        s.build([] {});
    }
    // The player died with the scene, so its pointer is cleared before anything else can follow
    // it.
    Globalmanager::player = nullptr;
    Globalmanager::instance = nullptr;
    // The backend is released before the video subsystem it draws with is shut down.
    offscreen.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace lf
