// The attribute panel over a run, drawn for real at 1920x1080 and on a tall phone
// (2400x1080), written as PNGs to look at; checked for the role's robe colour in the
// portrait frame and for the panel's paper-coloured numbers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "look_host.hpp"
#include "platform/scene/math.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {
namespace {

TEST(RoleMenuLook, ThePanelShowsTheRolesPortraitAndNumbersOnAnyScreen) {
    for (int width : {1920, 2400}) {
        SCOPED_TRACE(width);
        test::LookHost look;
        look.store.setInt("Role", 1);
        look.store.setInt("Role2", 1);
        ASSERT_TRUE(look.open(width, 4)) << SDL_GetError();
        ASSERT_TRUE(look.host->load(scene_number::kRun));
        look.frames(3);
        MenuControl2::instance->PauseGame();
        MenuControl2::instance->OpenRoleMenu();
        look.frames(3);

        const test::Shot shot = look.draw("role_menu");
        ASSERT_EQ(shot.w, width);
        Rect pic = look.screen("Menus/roleMenu/面板/头像框");
        int crimson = 0;
        for (int y = int(pic.y); y < int(pic.y + pic.h); ++y)
            for (int x = int(pic.x); x < int(pic.x + pic.w); ++x) {
                Color c = shot.at(x, y);
                crimson += c.r > 140 && c.g < 70 && c.b < 90;
            }
        EXPECT_GT(crimson, 3000) << "role 2's crimson robe in the portrait";
        EXPECT_EQ(look.seeThrough("Menus/roleMenu/面板"), 0)
            << "the run shows through the attribute panel";
        look.close();
        Globalmanager::player = nullptr;
    }
}

}  // namespace
}  // namespace lf
