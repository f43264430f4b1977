// Each role in a run drawn for real: the autopilot plays twenty game seconds, the role calls
// its skill, and frames before and with the skill are written as PNGs (1920x1080, and
// 2400x1080 for a tall phone); those before are checked for the role's robe colour around
// the middle of the screen, where the camera keeps the player.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/globalmanager.hpp"
#include "look_host.hpp"
#include "platform/input/input_state.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/ui.hpp"
#include "player/keyboard_control.hpp"
#include "player/player_controller.hpp"
#include "shell/scene_numbers.hpp"
#include "tools/run_autopilot.hpp"

namespace lf {
namespace {

using test::outPath;

// Plays a run with each of four roles under the autopilot, has the role use its skill shortly
// before the end, and draws the last frame only. Each entry pairs a role with a canvas width and a
// test for its robe's colour, and the pixels passing that test are counted around the middle of
// the picture. Everything is rebuilt for each role, except the static player pointer and the
// sprite banks, which are cleared at the end of each pass.
struct Robe {
    int role;
    int width;
    // A plain function pointer, so the lambdas in the table may not capture anything.
    bool (*is)(Color);
};

TEST(RolesInRunLook, EachRolePlaysAndCallsItsSkillInItsOwnColours) {
    const Robe robes[] = {
        {0, 1920, [](Color c) { return c.b > c.r + 25 && c.b > 120 && c.g > 90; }},  // blue-grey
        {1, 1920, [](Color c) { return c.r > 150 && c.g < 70 && c.b < 90; }},        // crimson
        {2, 2400, [](Color c) { return c.g > c.r + 40 && c.g > 120 && c.b > 90; }},  // jade
        {3, 1920, [](Color c) { return c.r > 75 && c.r < 110 && c.b > c.r && c.b - c.r < 20; }},
    };
    for (const Robe& robe : robes) {
        SCOPED_TRACE(robe.role);
        test::LookHost look;
        look.store.setInt("Role", robe.role);
        look.store.setInt("Role" + std::to_string(robe.role + 1), 1);
        look.store.setInt("Treasure", 999);
        ASSERT_TRUE(look.open(robe.width, 15)) << SDL_GetError();
        ASSERT_TRUE(look.host->load(scene_number::kRun));
        {
            Scene& s = look.scene();
            Services& sv = look.host->services();
            SdlRenderBackend* backend = look.backend;
            InputState& input = look.input;
            s.time().maximumDeltaTime = 0.25f;
            AutopilotOptions o;
            o.bot = "kite";
            RunAutopilot bot(o);
            const long frames = 20 * 60;
            SceneRenderer r(*backend);
            // The camera eases after the player as frames are drawn; only the last one is.
            if (GameObject* cam = s.find("Main Camera"))
                cam->getComponent<Camera2D>()->smoothing = 0.f;
            // Drawn and read back as NAME.png: how many pixels of the middle wear the robe.
            auto robePixels = [&](const std::string& name) {
                backend->beginFrame({0, 0, 0, 255});
                r.render(s, [&s](RenderBackend& b) { ui::drawAll(s, b); });
                backend->endFrame();
                std::string png = outPath(name);
                EXPECT_TRUE(backend->saveScreenshot(png));
                test::Shot shot;
                EXPECT_TRUE(loadPngRgba(png, shot.w, shot.h, shot.px));
                int n = 0;
                for (int y = 300; y < 800 && y < shot.h; ++y)
                    for (int x = shot.w / 2 - 300; x < shot.w / 2 + 300; ++x)
                        n += robe.is(shot.at(x, y));
                return n;
            };
            const std::string name = "role" + std::to_string(robe.role + 1) + "_in_run";
            // Read on a few frames of the last seconds before the skill (whose light may cover
            // the robe, as role 4's burst does): a tree's crown or a crowd may hide the role
            // on one of them, not on all.
            int seen = 0;
            for (long i = 0; i < frames; ++i) {
                s.frame(1.f / 60.f);
                input.endFrame();
                bot.frame(s, sv, i);
                if (i >= frames - 261 && (frames - 21 - i) % 60 == 0)
                    seen = std::max(seen, robePixels(name + ".png"));
                if (i == frames - 20 && KeyboardControl::instance)
                    KeyboardControl::instance->SkillBtn();
            }
            EXPECT_GT(seen, 150);
            robePixels(name + "_skill.png");
        }
        look.close();
        Globalmanager::player = nullptr;
    }
}

}  // namespace
}  // namespace lf
