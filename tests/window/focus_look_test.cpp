// The keyboard's focus ring drawn for real (SDL off screen, the game's look): nothing until a
// key is pressed, then a pale-gold frame round the focused widget of the screen on top: the
// main menu, the hub and its shop, the level-up cards and the settlement, on a wide and a
// tall screen. Written as PNGs to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "art/ui/palette.hpp"
#include "art/ui/ui_kit.hpp"
#include "content/hub_panels.hpp"
#include "core/menu_control2.hpp"
#include "look_host.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_system.hpp"
#include "skills/upgrade_options.hpp"

namespace lf {
namespace {

using test::Shot;

class FocusLook : public ::testing::TestWithParam<int>, protected test::LookHost {
protected:
    void SetUp() override {
        ASSERT_TRUE(open(GetParam())) << SDL_GetError();
        ui::setFocusLook(ui::gameFocusLook());
    }
    void TearDown() override { close(); }
    void key(Key k) {
        input.setKey(k, true);
        frames(1);
        input.setKey(k, false);
        frames(2);
    }
    ui::UiSystem& ui() { return *ui::UiSystem::find(scene()); }
    // The ring's pale gold in a band just outside the focused widget's top edge.
    int ringPixels(const Shot& s, Rect r) {
        // One canvas unit is one pixel on both screens (1080 high).
        Rect band{r.x - 16.f, r.y - 14.f, r.w + 32.f, 12.f};
        return s.count(band, art::palette::kUiGoldLight, 40);
    }
    // Draws the screen before and after a key and checks the ring came with the key.
    void expectRing(const std::string& name, Key k) {
        Shot before = draw(name + "_unfocused");
        key(k);
        ASSERT_TRUE(ui().focusShown()) << name;
        ui::Selectable* f = ui().keyFocus();
        ASSERT_TRUE(f && f->rectTransform());
        Rect r = f->rectTransform()->screenRect();
        Shot after = draw(name);
        int withRing = ringPixels(after, r), without = ringPixels(before, r);
        EXPECT_GT(withRing, int(r.w * 0.8f)) << name << " focused " << f->gameObject().name();
        EXPECT_LT(without * 3, withRing) << name;
    }
};

TEST_P(FocusLook, TheMainMenu) {
    ASSERT_TRUE(host->load(scene_number::kMainMenu));
    frames(3);
    expectRing("focus_main_menu", Key::Down);
}

TEST_P(FocusLook, TheHubAndItsShop) {
    ASSERT_TRUE(host->load(scene_number::kHub));
    frames(5);
    expectRing("focus_hub", Key::Left);
    ASSERT_TRUE(ui::pressButton(scene(), hub_paths::kOpenShop));
    frames(3);
    key(Key::Down);
    key(Key::Right);
    ui::Selectable* f = ui().keyFocus();
    ASSERT_TRUE(f);
    Rect r = f->rectTransform()->screenRect();
    EXPECT_GT(ringPixels(draw("focus_hub_shop"), r), int(r.w * 0.8f));
}

TEST_P(FocusLook, TheLevelUpCardsAndTheSettlement) {
    ASSERT_TRUE(host->load(scene_number::kRun));
    frames(5);
    MenuControl2* menu = MenuControl2::instance;
    ASSERT_TRUE(menu);
    menu->OpenPlayerUpgradeMenu();
    frames(40);  // dealt, and past the pause for a thumb still tapping
    ASSERT_TRUE(UpgradeOptions::instance && UpgradeOptions::instance->CardsTakeTaps());
    key(Key::Right);
    key(Key::Right);
    ui::Selectable* card = ui().keyFocus();
    ASSERT_TRUE(card);
    EXPECT_EQ(&card->gameObject().transform().parent()->gameObject(),
              &UpgradeOptions::instance->upgradeOption->gameObject())
        << "the focus is on a card";
    Rect r = card->rectTransform()->screenRect();
    EXPECT_GT(ringPixels(draw("focus_level_up"), r), int(r.w * 0.8f));
    key(Key::Confirm);
    EXPECT_FALSE(menu->levelUpShowing());

    menu->GameOver();
    frames(90);
    key(Key::Down);
    ui::Selectable* f = ui().keyFocus();
    ASSERT_TRUE(f && ui().focusShown());
    r = f->rectTransform()->screenRect();
    EXPECT_GT(ringPixels(draw("focus_settlement"), r), int(r.w * 0.8f));
}

INSTANTIATE_TEST_SUITE_P(Screens, FocusLook, ::testing::Values(1920, 2400));

}  // namespace
}  // namespace lf
