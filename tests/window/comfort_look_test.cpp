// The comfort settings looked at for real (SDL software renderer off screen, CJK font) at
// 1920x1080 and on a tall phone (2400x1080): both options panels with the larger text, and
// the run left-handed with a large joystick held, written as PNGs and checked for what must
// show whole and apart.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/sound/sound_bank.hpp"
#include "art/sprite_bank.hpp"
#include "content/main_menu_scene.hpp"
#include "content/options_body.hpp"
#include "content/run_menus.hpp"
#include "content/scenes.hpp"
#include "core/menu_control2.hpp"
#include "look_host.hpp"
#include "platform/app/scene_host.hpp"
#include "platform/audio/null_audio_device.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/scene_renderer.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "services/comfort_settings.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {
namespace {

using test::outPath;
using test::Shot;

using test::overlaps;

class ComfortLook : public ::testing::TestWithParam<int>, protected test::LookHost {
protected:
    void SetUp() override { ASSERT_TRUE(open(GetParam(), 5)) << SDL_GetError(); }
    void TearDown() override { close(); }
    // Every row's step buttons wholly inside the panel, and no two rows or buttons touching.
    void expectRowsFit(const std::string& panelPath, bool inRun) {
        Rect panel = screen(panelPath);
        ASSERT_GT(panel.w, 100.f);
        EXPECT_GE(panel.x, 0.f);
        EXPECT_LE(panel.x + panel.w, float(width));
        EXPECT_GE(panel.y, 0.f);
        EXPECT_LE(panel.y + panel.h, 1080.f);
        std::vector<std::pair<std::string, Rect>> parts;
        for (const ComfortRow& r : comfortRows())
            for (int i = 0; i < r.stepCount && (!inRun || options_body::inRunPanel(r.setting));
                 ++i) {
                std::string path = panelPath + "/" + options_body::stepPath(r.setting, i);
                parts.push_back({path, screen(path)});
            }
        for (const char* slider : {options_body::kEffectsSlider, options_body::kMusicSlider})
            parts.push_back({slider, screen(panelPath + "/" + slider)});
        for (const auto& [path, r] : parts) {
            EXPECT_GT(r.w, 10.f) << path;
            EXPECT_GE(r.x, panel.x) << path;
            EXPECT_LE(r.x + r.w, panel.x + panel.w) << path;
            EXPECT_LE(r.y + r.h, panel.y + panel.h) << path;
            for (const auto& [other, o] : parts)
                if (other != path) {
                    EXPECT_FALSE(overlaps(r, o)) << path << " / " << other;
                }
        }
    }
};

TEST_P(ComfortLook, BothOptionsPanelsFitWithTheLargerText) {
    store.setInt("C_TextSize", 1);
    ASSERT_TRUE(host->load(scene_number::kMainMenu));
    frames(2);
    draw("comfort_main_menu_large_text");
    ASSERT_TRUE(ui::pressButton(scene(), main_menu::kOption));
    frames(2);
    draw("comfort_menu_options_large_text");
    expectRowsFit(std::string(main_menu::kOptionPanel) + "/面板", false);

    ASSERT_TRUE(host->load(scene_number::kRun));
    frames(3);
    ASSERT_TRUE(MenuControl2::instance);
    MenuControl2::instance->PauseGame();
    frames(1);
    draw("comfort_run_pause_large_text");
    MenuControl2::instance->OpenOption();
    frames(2);
    draw("comfort_run_options_large_text");
    expectRowsFit(std::string(run_menus::kOptions) + "/面板", true);
}

TEST_P(ComfortLook, TheRunLeftHandedWithALargeStickHeld) {
    store.setInt("C_LeftHanded", 1);
    store.setInt("C_StickSize", 2);
    store.setInt("C_TextSize", 1);
    ASSERT_TRUE(host->load(scene_number::kRun));
    frames(30);
    // The thumb on the right half, pushed up and to the left.
    const Vec2 at{float(width) - 420.f, 760.f};
    input.pushPointer({PointerEvent::Kind::Down, 1, at});
    frames(1);
    input.pushPointer({PointerEvent::Kind::Move, 1, at + Vec2{-90.f, -70.f}});
    frames(20);
    Shot shot = draw("comfort_run_left_hand");
    ASSERT_EQ(shot.w, width);
    Rect attack = screen("HUD/攻击按钮"), skill = screen("HUD/技能按钮");
    EXPECT_LT(attack.x + attack.w, float(width) * 0.5f);
    EXPECT_LT(skill.x + skill.w, float(width) * 0.5f);
    EXPECT_GE(attack.x, 0.f);
    EXPECT_LE(attack.y + attack.h, 1080.f);
    EXPECT_FALSE(overlaps(attack, skill));
    // The held stick's pale ring is drawn around the thumb, on the right.
    Rect ring{at.x - 160.f, at.y - 160.f, 320.f, 320.f};
    EXPECT_GT(shot.count(ring, {246, 232, 200, 255}, 40), 300);
    input.pushPointer({PointerEvent::Kind::Up, 1, at});
    frames(1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ComfortLook, ::testing::Values(1920, 2400),
                         [](const auto& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace lf
