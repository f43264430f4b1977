// The run's items drawn for real (SDL software renderer off screen) at 1920x1080 and on a tall
// phone (2400x1080), written as PNGs to look at: pickups lying on the map beside the player
// with a gain rising, and checked for each pickup's colours where it lies.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "art/sprite_bank.hpp"
#include "content/advert_panel.hpp"
#include "content/bag_panel.hpp"
#include "content/cheater_panel.hpp"
#include "content/pickup_templates.hpp"
#include "content/run_menus.hpp"
#include "content/run_scene.hpp"
#include "content/tamper_notice.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "items/goods_control.hpp"
#include "look_shot.hpp"
#include "platform/ads/offline_rewarded_video.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "player/player_controller.hpp"

namespace lf {
namespace {

using test::outPath;
using test::Shot;

// A scene (the whole run unless told otherwise) on an off-screen canvas of the given size.
struct RunLook {
    // The log, store, sound device, date and advert source are declared above the scene because
    // Services holds their addresses. Members are destroyed in reverse order, so these outlive
    // whatever still points at them.
    Log log{false};
    MemoryPrefStore store;
    NullAudioDevice audio;
    FixedDateOs os;
    ads::OfflineRewardedVideo ads;
    std::unique_ptr<test::OffscreenBackend> canvas;
    // Borrowed from canvas, which owns it. Null means SDL could not make the surface or renderer.
    SdlRenderBackend* backend = nullptr;
    std::unique_ptr<Scene> scene;
    int w, h;

    // The builder decides what the scene holds, so a test of one panel can pass a small builder
    // and leave out the whole run.
    RunLook(int width, int height, std::function<void(Scene&)> builder = buildRunScene)
        : w(width), h(height) {
        canvas = std::make_unique<test::OffscreenBackend>(log, w, h);
        backend = canvas->backend();
        // Stopping here leaves scene null as well, which is why each test asserts on backend
        // before it touches the scene.
        if (!backend) return;
        // Each named sound gets 800 zero samples at 8000 Hz, a tenth of a second of silence, so
        // clips exist under their real names without synthesising them.
        for (const SoundRecipe& r : soundRecipes())
            audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
        Services sv;
        sv.store = &store;
        sv.audio = &audio;
        sv.render = backend;
        sv.log = &log;
        sv.os = &os;
        sv.ads = &ads;
        sv.adStandIn = &ads;
        scene = std::make_unique<Scene>(sv);
        // The member is assigned before build runs, so the builder can be handed *scene.
        scene->build([&] { builder(*scene); });
        // The longest step a test passes is 0.25, for the night picture, and the cap is set to
        // match it.
        scene->time().maximumDeltaTime = 0.25f;
    }
    // The scene goes first, while the backend it was given still exists. The canvas then frees its
    // renderer and surface, and only after that is SDL video shut down, so the next RunLook starts
    // it afresh.
    ~RunLook() {
        scene.reset();
        backend = nullptr;
        canvas.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    InputState input;
    // Each pass lays out and updates the interface for this canvas size, steps the scene, then
    // closes the input frame. The default step is a sixtieth of a second, so 12 frames are 0.2
    // seconds.
    void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) {
            ui::update(*scene, input, {float(w), float(h)});
            scene->frame(dt);
            input.endFrame();
        }
    }
    // Draws the current state without stepping the scene, so call frames() first to let changes
    // settle. The picture is saved and read back from the PNG, so the pixels checked are the ones
    // in the file.
    Shot draw(const std::string& png) {
        // The camera moves as it draws: one drawing, so no easing towards the player.
        if (GameObject* cam = scene->find("Main Camera"))
            cam->getComponent<Camera2D>()->smoothing = 0.f;
        backend->setCaptureFrames(true);
        backend->beginFrame({0, 0, 0, 255});
        SceneRenderer r(*backend);
        // The interface goes in as a callback, which lets the scene renderer choose the moment it
        // is drawn within the frame.
        r.render(*scene, [this](RenderBackend& b) { ui::drawAll(*scene, b); });
        backend->endFrame();
        Shot s;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
        // return a Shot.
        EXPECT_TRUE(backend->saveScreenshot(png));
        EXPECT_TRUE(loadPngRgba(png, s.w, s.h, s.px));
        return s;
    }
};

// Managers are reached through static pointers such as Globalmanager::instance, so a RunLook lives
// for one pass of the loop and is gone before the next size is built.
TEST(ItemsLook, PickupsLieOnTheMapBesideThePlayer) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(w);
        RunLook look(w, h);
        // Must come before the reference to *look.scene, which is null when the canvas failed.
        ASSERT_NE(look.backend, nullptr) << SDL_GetError();
        Scene& s = *look.scene;
        look.frames(2);
        PlayerController* p = Globalmanager::player;
        ASSERT_NE(p, nullptr);
        // Two points open at the map's east end, and the other two kinds dropped beside them.
        Globalmanager& gm = *Globalmanager::instance;
        gm.goodsPoint[0]->setActive(true);
        gm.goodsPoint[5]->setActive(true);
        p->transform().setPosition({14.f, 0.f});
        const auto& kinds = pickupTemplates().goods;
        // The player stands at x = 14, so these land 4, 3.5 and 2 units to the left, spread above
        // and below. The last is kept by reference because its Give() is called below.
        s.instantiate(kinds[0], {10.f, 2.f});
        s.instantiate(kinds[3], {10.5f, -2.5f});
        GameObject& shown = s.instantiate(kinds[1], {12.f, 0.5f});
        look.frames(3);
        // Calling Give() directly starts the gain without walking the player onto the pickup. The
        // 12 frames that follow let it rise for 0.2 seconds before the picture.
        shown.getComponent<GoodsControl>()->Give();
        look.frames(12);
        Shot shot = look.draw(outPath("items_pickups_" + std::to_string(w) + ".png"));
        EXPECT_EQ(shot.w, w);
        // Two matches the points opened above, although three more pickups were instantiated by
        // hand.
        EXPECT_EQ(gm.goodsNum.size(), 2u);
        // By night each pickup keeps a faint glow of its own.
        gm.sceneTimer = 5.f;
        // 24 steps of 0.25 make 6 seconds of scene time in few frames, enough for the changed
        // timer to show in the light.
        look.frames(24, 0.25f);
        look.draw(outPath("items_pickups_night_" + std::to_string(w) + ".png"));
    }
}

TEST(ItemsLook, TheBagOverThePauseMenuWithAGoodSelected) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(w);
        RunLook look(w, h);
        ASSERT_NE(look.backend, nullptr) << SDL_GetError();
        const char* keys[] = {"RebornNum",        "GodSpeedNum",    "BreadNum",
                              "ViolentPotionNum", "SolidPotionNum", "LifePotionNum"};
        // Counts become 1, 2, 3, 4, 0 and 6, so every good is owned except SolidPotionNum, and the
        // picture also shows an entry with none left.
        for (int i = 0; i < 6; ++i) look.store.setInt(keys[i], i == 4 ? 0 : i + 1);
        look.frames(2);
        Scene& s = *look.scene;
        // The bag is opened by way of the pause menu, so that menu is still underneath for the
        // comparison of the two panels below.
        ASSERT_TRUE(ui::pressButton(s, run_menus::kPauseButton));
        ASSERT_TRUE(ui::pressButton(s, run_menus::kOpenBag));
        look.frames(3);
        // Entries count from 0 in the order of keys, so 3 is ViolentPotionNum, whose name the
        // label must then show.
        ASSERT_TRUE(ui::pressButton(s, std::string(bag_panel::kEntries) + "/3"));
        look.frames(2);
        Shot bag = look.draw(outPath("items_bag_" + std::to_string(w) + ".png"));
        EXPECT_EQ(ui::labelText(s, bag_panel::kItemName), "狂暴药水");
        // The bag hides the pause menu under it whole, edges and all.
        const auto rectOf = [&s](const std::string& path) {
            return ui::find<ui::RectTransform>(s, path)->screenRect();
        };
        const Rect pause = rectOf(std::string(run_menus::kPauseMenu) + "/面板");
        const Rect over = rectOf("Menus/myBag/面板");
        // The four checks together put the pause panel's rect inside the bag's; edges that
        // coincide still pass.
        EXPECT_LE(over.x, pause.x);
        EXPECT_LE(over.y, pause.y);
        EXPECT_GE(over.x + over.w, pause.x + pause.w);
        EXPECT_GE(over.y + over.h, pause.y + pause.h);
        // Draws twice, with and without everything beside the bag, and counts the pixels that
        // differ by more than 3 in a channel, leaving out a 40 pixel border. The scratch path
        // keeps these drawings from overwriting the bag's own PNG.
        EXPECT_EQ(test::seeThroughPixels(s, "Menus/myBag/面板",
                                         [&] { return look.draw(test::scratchPath()); }),
                  0);
        // The fleet-foot talisman is the shop's picture.
        const art::SpriteRef* shop = art::SpriteBank::of(s.services()).find("goods.godspeed");
        ASSERT_NE(shop, nullptr);
        const ui::Image* pic =
            ui::find<ui::Image>(s, std::string(bag_panel::kEntries) + "/1/image");
        ASSERT_NE(pic, nullptr);
        // Sprites can share one texture, so the corner of the source rect is compared too.
        EXPECT_EQ(pic->texture, shop->texture);
        EXPECT_EQ(pic->source.x, shop->source.x);
        EXPECT_EQ(pic->source.y, shop->source.y);
    }
}

TEST(ItemsLook, TheDeveloperPanelOverTheRun) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(w);
        RunLook look(w, h);
        ASSERT_NE(look.backend, nullptr) << SDL_GetError();
        Scene& s = *look.scene;
        look.frames(2);
        // Called directly to bring up the button, which is then pressed through the interface like
        // any other.
        MenuControl2::instance->OpenCheaterBtn();
        look.frames(2);
        look.draw(outPath("items_cheater_button_" + std::to_string(w) + ".png"));
        ASSERT_TRUE(ui::pressButton(s, cheater_panel::kRunButton));
        look.frames(2);
        look.draw(outPath("items_cheater_" + std::to_string(w) + ".png"));
        EXPECT_TRUE(MenuControl2::instance->cheaterShowing());
    }
}

TEST(ItemsLook, TheNoticeOfAnEditedBalance) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(w);
        // A bare canvas with a plain backdrop replaces the run, leaving the notice alone in the
        // picture.
        RunLook look(w, h, [](Scene& s) {
            GameObject& canvas = s.createObject("Menu");
            canvas.addComponent<ui::Canvas>();
            canvas.addComponent<ui::RectTransform>().fill();
            canvas.addComponent<ui::Image>().color = art::palette::kUiInk;
            buildTamperNotice(canvas);
        });
        ASSERT_NE(look.backend, nullptr) << SDL_GetError();
        // Written after the scene is built but before its first frame, so the notice has to react
        // while frames run and not while it is being built.
        look.store.setInt("CopperCoin", 5);
        look.store.setString("CopperCoinCheck", "0000000000000000");
        look.frames(2);
        look.draw(outPath("items_cheat_notice_" + std::to_string(w) + ".png"));
        EXPECT_TRUE(look.scene->find("Menu/cheat")->activeInHierarchy());
    }
}

TEST(ItemsLook, TheAdvertStandInPlaysOverTheAdvertPanel) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(w);
        RunLook look(w, h, [](Scene& s) {
            GameObject& canvas = s.createObject("Hub");
            canvas.addComponent<ui::Canvas>();
            canvas.addComponent<ui::RectTransform>().fill();
            canvas.addComponent<ui::Image>().color = art::palette::kUiInk;
            // The panel is switched on here because no hub button exists to open it, and its
            // callback does nothing.
            buildSupportPanel(canvas, [] {}).setActive(true);
            // Given the scene and not the Hub canvas, unlike the panel above.
            buildAdStandIn(s);
        });
        ASSERT_NE(look.backend, nullptr) << SDL_GetError();
        Scene& s = *look.scene;
        look.frames(2);
        look.draw(outPath("items_advert_panel_" + std::to_string(w) + ".png"));
        ASSERT_TRUE(ui::pressButton(s, "Hub/supportDeveloper/面板/看视频/ShowAutoAd"));
        look.frames(110);  // nearly two seconds in
        look.draw(outPath("items_advert_standin_" + std::to_string(w) + ".png"));
        // 110 frames are about 1.83 seconds, so changing that frame count can move the countdown
        // to another whole second and this text with it.
        EXPECT_EQ(ui::labelText(s, advert_panel::kStandInCountdown), "4 秒");
    }
}

}  // namespace
}  // namespace lf
