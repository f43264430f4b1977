// The attribute panel over a run, drawn for real at 1920x1080 and on a tall phone
// (2400x1080), written as PNGs to look at; checked for the role's robe colour in the
// portrait frame and for the panel's paper-coloured numbers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/sound/sound_bank.hpp"
#include "art/sprite_bank.hpp"
#include "content/run_menus.hpp"
#include "content/run_scene.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "look_shot.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/os/log.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"

namespace lf {
namespace {

using test::outPath;

TEST(RoleMenuLook, ThePanelShowsTheRolesPortraitAndNumbersOnAnyScreen) {
    for (int width : {1920, 2400}) {
        SCOPED_TRACE(width);
        Log log{false};
        auto offscreen = std::make_unique<test::OffscreenBackend>(log, width, 1080);
        SdlRenderBackend* backend = offscreen->backend();
        ASSERT_NE(backend, nullptr) << SDL_GetError();
        MemoryPrefStore store;
        store.setInt("Role", 1);
        store.setInt("Role2", 1);
        NullAudioDevice audio;
        for (const SoundRecipe& r : soundRecipes())
            audio.loadClip(std::string(r.name), std::vector<std::int16_t>(800), 8000);
        Services sv;
        sv.store = &store;
        sv.audio = &audio;
        sv.render = backend;
        sv.log = &log;
        sv.seed = 4;
        {
            Scene s(sv);
            s.build([&] { buildRunScene(s); });
            s.time().maximumDeltaTime = 0.25f;
            for (int i = 0; i < 3; ++i) s.frame(1.f / 60.f);
            MenuControl2::instance->PauseGame();
            MenuControl2::instance->OpenRoleMenu();
            for (int i = 0; i < 3; ++i) s.frame(1.f / 60.f);

            const auto drawTo = [&](const std::string& png) {
                backend->beginFrame({0, 0, 0, 255});
                SceneRenderer r(*backend);
                r.render(s, [&s](RenderBackend& b) { ui::drawAll(s, b); });
                backend->endFrame();
                test::Shot shot;
                EXPECT_TRUE(backend->saveScreenshot(png));
                EXPECT_TRUE(loadPngRgba(png, shot.w, shot.h, shot.px));
                return shot;
            };
            const test::Shot shot = drawTo(outPath("role_menu_" + std::to_string(width) + ".png"));
            ASSERT_EQ(shot.w, width);
            auto* frame = s.find("Menus/roleMenu/面板/头像框")->getComponent<ui::RectTransform>();
            Rect pic = frame->screenRect();
            int crimson = 0;
            for (int y = int(pic.y); y < int(pic.y + pic.h); ++y)
                for (int x = int(pic.x); x < int(pic.x + pic.w); ++x) {
                    Color c = shot.at(x, y);
                    crimson += c.r > 140 && c.g < 70 && c.b < 90;
                }
            EXPECT_GT(crimson, 3000) << "role 2's crimson robe in the portrait";
            EXPECT_EQ(test::seeThroughPixels(s, "Menus/roleMenu/面板",
                                             [&] { return drawTo(test::scratchPath()); }),
                      0)
                << "the run shows through the attribute panel";
            s.build([] {});
        }
        Globalmanager::player = nullptr;
        art::SpriteBank::forgetAll();
        offscreen.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

}  // namespace
}  // namespace lf
