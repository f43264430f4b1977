// The run's HUD, world and overlays drawn for real (SDL software renderer off screen, CJK
// font), by day and by night, written as PNGs to look at and checked for what must show:
// the compass with its needle, the bars in their colours, the darkness with the player's
// light cut into it, and the settlement panel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "art/sprite_bank.hpp"
#include "content/run_hud.hpp"
#include "content/run_menus.hpp"
#include "content/run_scene.hpp"
#include "content/run_scenery.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "look_shot.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/os/log.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "player/player_controller.hpp"
#include "services/audio_manager.hpp"

namespace lf {
namespace {

using test::outPath;
using test::Shot;

// Builds a run scene by hand from the content builders, without a scene host, and judges it by
// pixels. SetUp makes the canvas, then the services that point at it, then the scene. The tests
// move the clock with frames(), at four frames to the second, and take a picture with draw().
// Areas to count in come from screen(), which reads the rectangles of the live UI, so they have to
// be asked for while the scene is in the state that was drawn.
class RunHudLook : public ::testing::Test {
protected:
    // The log, store and audio are declared ahead of the canvas and scene that use them. Members
    // are destroyed in reverse order, so they outlive both.
    Log log{false};
    MemoryPrefStore store;
    NullAudioDevice audio;
    std::unique_ptr<test::OffscreenBackend> canvas;
    // Borrowed from canvas, and good only as long as canvas lives.
    SdlRenderBackend* backend = nullptr;
    std::unique_ptr<Scene> scene;
    Globalmanager* gm = nullptr;
    PlayerController* player = nullptr;

    void SetUp() override {
        canvas = std::make_unique<test::OffscreenBackend>(log);
        backend = canvas->backend();
        ASSERT_NE(backend, nullptr) << SDL_GetError();
        for (const SoundRecipe& r : soundRecipes())
            audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
        store.setInt("GameLevel", 3);
        store.setInt("TestSwitch", 1);

        Services sv;
        sv.store = &store;
        sv.audio = &audio;
        sv.render = backend;
        sv.log = &log;
        scene = std::make_unique<Scene>(sv);
        Scene& s = *scene;
        s.build([&] {
            s.createObject("AudioManager").addComponent<AudioManager>();
            gm = &s.createObject("Globalmanager").addComponent<Globalmanager>();
            setRunValues(*gm);
            buildRunHud(s, *gm);
            buildRunMenus(s, gm);
            buildSky(s, *gm);
            // Centred on the origin and wider than the view: 12 units high at 1920x1080 means
            // about 21.3 wide, against a map of 24 by 16.
            Rect map{-12.f, -8.f, 24.f, 16.f};
            buildGround(s, map, 5);
            buildTrees(s, map, {0.f, 0.f}, 8, 11);
            GameObject& p = s.createObject("Player");
            p.setTag("Player");
            player = &p.addComponent<PlayerController>();
            // 96 of 150 fills 0.64 of the health bar. The day test looks for red up to 0.6 and for
            // almost none from 0.7 on, so changing either number moves what it must find.
            player->maxHealth = 150.f;
            player->currentHealth = 96.f;
            player->currentExp = 140.f;
            player->maxExp = 248.f;
            player->level = 12;
            auto& look = p.addComponent<SpriteRenderer>();
            art::SpriteBank::of(s.services()).apply(look, "role.qianhe.idle0");
            addPlayerLight(s.createObject("playerLight", &p));
            Globalmanager::player = player;
            auto& cam = s.createObject("camera").addComponent<Camera2D>();
            cam.follow(&p);
            cam.orthographicSize = run_layout_half_height;
        });
        gm->killNumber = 356;
        // Must be no less than the step in frames(); a lower cap would shorten each step, and four
        // frames would no longer make a second.
        s.time().maximumDeltaTime = 0.25f;
    }
    void TearDown() override {
        // The scene goes first because its services hold the backend, which belongs to canvas;
        // SDL's video is shut down after both.
        scene.reset();
        backend = nullptr;
        canvas.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene->frame(0.25f);
    }
    Shot draw(const std::string& png) {
        backend->setCaptureFrames(true);
        backend->beginFrame({0, 0, 0, 255});
        SceneRenderer r(*backend);
        r.render(*scene, [this](RenderBackend& b) { ui::drawAll(*scene, b); });
        backend->endFrame();
        Shot s;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that gives one back. The picture is read back from the file, so the counts are
        // made on the same PNG that is there to look at.
        EXPECT_TRUE(backend->saveScreenshot(png));
        EXPECT_TRUE(loadPngRgba(png, s.w, s.h, s.px));
        return s;
    }
    Rect screen(const char* path) {
        auto* rt = ui::find<ui::RectTransform>(*scene, path);
        // A path that is not found gives an empty rectangle, which holds no pixels, so a check for
        // more than some count fails on it.
        return rt ? rt->screenRect() : Rect{};
    }

    static constexpr float run_layout_half_height = 6.f;
};

TEST_F(RunHudLook, DayAndNightOverTheVillage) {
    frames(4 * 83);  // 1:23 into the run
    Shot day = draw(outPath("run_hud_day.png"));
    ASSERT_EQ(day.w, 1920);
    // The compass shows its bronze rim and its two halves; the needle is cinnabar.
    Rect compass = screen("HUD/时间罗盘");
    EXPECT_GT(day.count(compass, {176, 122, 58, 255}, 40), 800);
    EXPECT_GT(day.count(compass, {35, 42, 88, 255}, 30), 800);
    Rect needle = screen(run_hud::kNeedle);
    EXPECT_GT(day.count(needle, {226, 73, 60, 255}, 50), 30);
    // The health bar is red to about 64% of its length.
    Rect bar = screen(run_hud::kHealthBar);
    // Half of the searched part must be red: 0.3 of the bar's area out of the 0.6 looked at.
    EXPECT_GT(day.count({bar.x, bar.y, bar.w * 0.6f, bar.h}, {198, 56, 44, 255}, 50),
              int(bar.w * 0.3f * bar.h));
    EXPECT_LT(day.count({bar.x + bar.w * 0.7f, bar.y, bar.w * 0.3f, bar.h}, {198, 56, 44, 255}, 50),
              20);

    // Nightfall: the announcement, then full darkness with the player's light.
    gm->sceneTimer = 5.f;
    frames(4);
    Shot dusk = draw(outPath("run_hud_nightfall.png"));
    EXPECT_GT(dusk.count(screen(run_hud::kClockDisplay), {244, 230, 200, 255}, 40),
              200);  // the text
    frames(4 * 6);
    Shot night = draw(outPath("run_hud_night.png"));
    // A square around (960, 440), a little above the middle of the screen, where the camera holds
    // the player.
    Rect nearPlayer{960 - 60, 540 - 160, 120, 120};
    Rect corner{80, 900, 200, 120};
    // Ratios, so that the colour of the ground matters little. If the corner measures 100 by day
    // it must fall below 45; if it then measures 30, the square by the player must be above 48.
    EXPECT_LT(night.brightness(corner), day.brightness(corner) * 0.45f);
    EXPECT_GT(night.brightness(nearPlayer), night.brightness(corner) * 1.6f);
}

TEST_F(RunHudLook, TheSettlementAfterTheRun) {
    // 187 seconds, so the run ends at 3:07 and not at its start.
    frames(4 * 187);
    MenuControl2::instance->GameOver();
    frames(1);
    Shot s = draw(outPath("run_settlement.png"));
    Rect coins = screen(run_menus::kCoins);
    EXPECT_GT(s.count(coins, {246, 212, 130, 255}, 40), 100);  // gold number strokes
}

}  // namespace
}  // namespace lf
